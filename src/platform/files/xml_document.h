#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sp {

/// An element with its attributes, its text and its child elements.
struct XmlElement {
    std::string name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::list<XmlElement> children;

    /// Appends a child and answers it; the reference stays valid as more are added.
    XmlElement& addChild(std::string childName, std::string childText = "");
    /// Answers this element, so that calls can be chained.
    XmlElement& setAttribute(std::string key, std::string value);

    /// "" when there is no such attribute.
    std::string attribute(std::string_view key) const;
    /// The first element at a path of names below this one ("/notes/part01"), or null.
    const XmlElement* selectSingleNode(std::string_view path) const;
};

/// XML as a tree of values. The text read and written is UTF-8, whatever encoding its declaration names.
struct XmlDocument {
    /// Nameless; its children are the top-level elements, of which there may be several.
    XmlElement root;

    /// Nothing when the text is not XML.
    static std::optional<XmlDocument> parse(std::string_view text);
    /// Indented; the same tree always gives the same text.
    std::string toString(std::string_view declaredEncoding = "UTF-8") const;
};

}  // namespace sp
