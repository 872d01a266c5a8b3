/*
 * Packs two note texts into one stored string and unpacks them again, including line ends,
 * backslashes and markup characters.
 */
#include "data/notes.h"

#include <gtest/gtest.h>

namespace sp {
namespace {

TEST(Notes, TwoPartsComeBackAsTheyWere) {
    const NoteParts cases[] = {
        {"Było", "Winno być"},
        {"", "tylko druga"},
        {"wiersz\r\ndrugi\nC:\\nowy\\", "  <b> & \"€\" "},
    };
    for (const NoteParts& parts : cases) EXPECT_EQ(dekodujNotatki(zakodujNotatki(parts)), parts) << parts.second;
    // Parts made up of white space alone count as empty, and two empty parts leave no markup
    // behind.
    EXPECT_EQ(zakodujNotatki({" \r\n", "\t"}), "");
}

TEST(Notes, AnythingElseIsTheSecondPart) {
    for (const char* text : {"", "zwykła uwaga", "<notes><part01>urwane", "<notes><part01/><part02/></notes>"}) {
        EXPECT_EQ(dekodujNotatki(text), (NoteParts{"", text}));
        EXPECT_EQ(twoPartNotes(text), std::nullopt);
    }
}

TEST(Notes, KeepTheStoredFormOfLineEnds) {
    // A line end is stored as a backslash, the letter n and a real line feed; a backslash is
    // doubled to stay distinct. When reading, an unknown escape loses its backslash and a trailing
    // one vanishes.
    EXPECT_EQ(zakodujZnakiKoncaLinii("a\r\nb\\n"), "a\\n\nb\\\\n");
    EXPECT_EQ(dekodujZnakiKoncaLinii("\\t\\N\\"), "tN");
}

}  // namespace
}  // namespace sp
