/*
 * Turns XML text into a tree of `XmlElement` and back, with pugixml doing the parsing and
 * printing. The tree's root stands for the document, not the top element, so a path from it starts
 * with the top element's name. An element's text is one string, so its place among the children is
 * not kept: `write` puts it before them.
 */
#include "platform/files/xml_document.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "platform/values/text.h"

namespace sp {
namespace {

/// Keeps a hostile file from exhausting the stack.
constexpr int deepestNesting = 100;

bool read(pugi::xml_node node, XmlElement& element, int depth) {
    // The document is depth 0 and the top element 1; an element at depth 101 fails the whole
    // parse.
    if (depth > deepestNesting) return false;
    for (const auto attribute : node.attributes()) element.attributes.emplace_back(attribute.name(), attribute.value());
    for (const auto child : node.children()) {
        if (child.type() != pugi::node_element) {
            // Pieces of text around a child are joined: x, a child, y gives xy.
            element.text += child.value();
        } else if (!read(child, element.addChild(child.name()), depth + 1)) {
            return false;
        }
    }
    return true;
}

void write(const XmlElement& element, pugi::xml_node node) {
    for (const auto& [key, value] : element.attributes) node.append_attribute(key.c_str()).set_value(value.c_str());
    if (!element.text.empty()) node.text().set(element.text.c_str());
    for (const auto& child : element.children) write(child, node.append_child(child.name.c_str()));
}

}  // namespace

XmlElement& XmlElement::addChild(std::string childName, std::string childText) {
    return children.emplace_back(XmlElement{std::move(childName), std::move(childText)});
}

XmlElement& XmlElement::setAttribute(std::string key, std::string value) {
    // Replacing an attribute moves it to the end.
    std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == key; });
    attributes.emplace_back(std::move(key), std::move(value));
    return *this;
}

std::string XmlElement::attribute(std::string_view key) const {
    for (const auto& [attributeKey, value] : attributes) {
        if (attributeKey == key) return value;
    }
    return "";
}

// Empty steps are skipped: /a//b equals a/b, and an empty path gives the element itself. A step
// takes the first child of that name and does not go back, so a `b` that only the second `a` holds
// is not found.
const XmlElement* XmlElement::selectSingleNode(std::string_view path) const {
    const XmlElement* element = this;
    for (const auto& step : text::split(path, '/')) {
        if (step.empty()) continue;
        const auto child = std::ranges::find(element->children, step, &XmlElement::name);
        if (child == element->children.end()) return nullptr;
        element = &*child;
    }
    return element;
}

std::optional<XmlDocument> XmlDocument::parse(std::string_view text) {
    // Texts read back as they were written, those made only of blanks and those with carriage returns too.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document parsed;
    XmlDocument document;
    if (!parsed.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::nullopt;
    if (!read(parsed, document.root, 0)) return std::nullopt;
    return document;
}

std::string XmlDocument::toString(std::string_view declaredEncoding) const {
    pugi::xml_document document;
    write(root, document);
    std::ostringstream out;
    // The encoding is only declared: the bytes below are UTF-8, and a caller that names another
    // encoding has to convert them.
    out << R"(<?xml version="1.0" encoding=")" << declaredEncoding << "\"?>\n";
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

}  // namespace sp
