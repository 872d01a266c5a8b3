#pragma once

#include <string>

namespace sp::test {

/// The text of a PDF file's pages, line by line as laid out, with each run of blanks as one blank and a form feed
/// after each page.
std::string pdfText(const std::string& pdfBytes);

/// Saves the preview on top through its "Zapisz PDF", closes it and answers its text. With a name, the file is also
/// kept as NAME.pdf in the folder that SPICHRZ_SCREENSHOTS names.
std::string readPreview(const std::string& name = {});

}  // namespace sp::test
