#pragma once

// Files that users attach to a record. They are copied into the folder "Zalaczniki" of the firm's data folder, and
// belong to a category ("Towar") and an identifier within it.

#include "platform/storage/query.h"
#include "platform/ui/control.h"

namespace sp {

/// The button "Załączniki" of an editor, which opens the record's attachments. It wants a size of 105 by 25.
class OknoZZalacznikami : public PrzyciskZIkona {
public:
    /// The identifier is asked each time, so that it may follow the form.
    OknoZZalacznikami(std::string category, std::function<std::string()> identifier);

    /// Moves the attachments of the old identifier to the present one, in the running transaction.
    void zmianaIdentyfikatora(std::string_view oldIdentifier);

private:
    std::string category_;
    std::function<std::string()> identifier_;
};

/// Rows of `zalaczn`.
Query attachmentsOf(std::string_view category, std::string_view identifier);
Row attachFile(std::string_view category, std::string_view identifier, const std::string& path);
std::string attachmentPath(const Row& attachment);
/// For a record that is deleted. The files go once the running transaction has committed.
void removeAttachments(std::string_view category, std::string_view identifier);

}  // namespace sp
