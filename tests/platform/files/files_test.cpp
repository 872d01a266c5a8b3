/*
 * Checks the file layer: conversion between code pages, replacement of whole files, and the INI,
 * XML and EPP formats. Tests that touch the disk use the Files fixture, which gives each of them a
 * new temporary folder and removes it with all its content afterwards. The others work on strings
 * alone. Expected content is mostly spelled out byte for byte, so a change in line ends, quoting
 * or padding shows up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/files/code_page.h"
#include "platform/files/epp_file.h"
#include "platform/files/file.h"
#include "platform/files/ini_file.h"
#include "platform/files/xml_document.h"
#include "platform/values/failure.h"

namespace sp {
namespace {

namespace fs = std::filesystem;

class Files : public testing::Test {
protected:
    Files() {
        // mkdtemp writes the final name over the X characters, so it needs a string of its own
        // that can be changed.
        std::string pattern = fs::temp_directory_path() / "spichrz-files-XXXXXX";
        folder = mkdtemp(pattern.data());
        path = folder / "plik";
    }
    ~Files() override { fs::remove_all(folder); }

    fs::path folder;
    fs::path path;
};

TEST(CodePages, HoldPolishLettersAndRefuseWhatTheyLack) {
    const std::pair<CodePage, const char*> cases[] = {
        {CodePage::Windows1250, "x\xB9\x8C"}, {CodePage::Dos852, "x\xA5\x97"}, {CodePage::Iso88592, "x\xB1\xA6"}};
    for (const auto& [codePage, bytes] : cases) {
        EXPECT_EQ(encode("xąŚ", codePage), bytes);
        EXPECT_EQ(decode(bytes, codePage), "xąŚ");
        // The first three are characters that none of these code pages has. The last ends in a
        // UTF-8 lead byte with nothing after it, so it is not valid text at all.
        for (const char* bad : {"ñ", "漢", "😀", "a\xC4"}) EXPECT_FALSE(encode(bad, codePage)) << bad;
    }
}

TEST_F(Files, AWriteThatFailsHalfwayLeavesTheOldContentAndNoLitter) {
    writeFile(path, "stare");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays, so the usual limit can be put back
    // without privileges.
    const rlimit tiny{10, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past 10 bytes fail with
    // an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &tiny);
    EXPECT_THROW(writeFile(path, std::string(100, 'x')), Failure);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(readFile(path), "stare");
    // The one entry is the old file itself, so no temporary file was left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
    EXPECT_THROW(writeFile(folder / "brak" / "plik", ""), Failure);
    EXPECT_THROW(readFile(folder), Failure);
}

TEST_F(Files, ReplacingKeepsLinksAndPermissions) {
    writeFile(path, "stare");
    // These permissions include the execute bit, which a newly created file would not normally
    // get, so finding them later shows that they were carried over.
    fs::permissions(path, fs::perms::owner_all);
    fs::create_symlink(path, folder / "link");

    // A plain rename onto the link would replace the link and leave the old text in its target.
    writeFile(folder / "link", "nowe");

    EXPECT_EQ(readFile(path), "nowe");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
}

TEST_F(Files, IniKeepsOrderOfEntryAndAValueCannotForgeALine) {
    IniFile ini;
    ini.update("Dokument 1", "ZAPŁACONO", "1");
    // The line break becomes one space, so KONTO=666 stays part of the value and does not turn
    // into an entry.
    ini.update("A", "UWAGI", "raz\r\nKONTO=666");
    ini.update("Dokument 1", "BRUTTO", "");
    // Section and key match whatever their case, Polish letters included. The value is replaced,
    // while the first spelling and place remain.
    ini.update("dokument 1", "zapłacono", "2");
    ini.save(path);

    EXPECT_EQ(readFile(path), "[Dokument 1]\r\nZAPŁACONO=2\r\nBRUTTO=\r\n\r\n[A]\r\nUWAGI=raz KONTO=666\r\n");
    // A failed load also drops the two sections the object held before.
    EXPECT_FALSE(ini.load(folder / "brak"));
    EXPECT_TRUE(ini.sections().empty());
}

TEST_F(Files, IniIsReadInAnyPolishEncoding) {
    // Covers a commented entry, spaces around the name and the value, a bare line feed, an equals
    // sign within a value and a last line without an end.
    const std::string content = "[POZYCJA01]\r\n; NAZWA=nie\r\nILOŚĆ = 2 \nNAZWA=Żółć a=b";
    for (const auto& bytes : {content, "\xEF\xBB\xBF" + content, *encode(content, CodePage::Windows1250),
                              *encode(content, CodePage::Dos852)}) {
        writeFile(path, bytes);
        IniFile ini;
        ASSERT_TRUE(ini.load(path));
        EXPECT_THAT(ini.keys("POZYCJA01"), testing::ElementsAre("ILOŚĆ", "NAZWA"));
        EXPECT_EQ(ini.get("POZYCJA01", "ILOŚĆ"), "2");
        EXPECT_EQ(ini.get("POZYCJA01", "NAZWA"), "Żółć a=b");
        EXPECT_EQ(ini.get("POZYCJA02", "NAZWA"), "");
    }
}

TEST(Xml, ReadsBackWhatItWrote) {
    XmlDocument written;
    auto& notes = written.root.addChild("notes");
    // An XML parser turns a raw CR LF in text into LF, and a raw line break in an attribute into a
    // space. They come back intact only if they are written as character references.
    notes.addChild("part01", " ");
    notes.addChild("part02", " <żółć> & \"x\"\r\n");
    written.root.addChild("reguła").setAttribute("księgowanie", "a\"\nb ");

    const auto read = XmlDocument::parse(written.toString("ISO-8859-2"));

    ASSERT_TRUE(read);
    EXPECT_EQ(read->root.selectSingleNode("/notes/part01")->text, " ");
    EXPECT_EQ(read->root.selectSingleNode("/notes/part02")->text, " <żółć> & \"x\"\r\n");
    EXPECT_EQ(read->root.selectSingleNode("/notes/part03"), nullptr);
    EXPECT_EQ(read->root.children.back().attribute("księgowanie"), "a\"\nb ");
    EXPECT_EQ(read->toString(), written.toString());
}

TEST(Xml, OtherTextIsRefused) {
    std::string deep;
    // This text is well formed, so its depth of 1000 elements is the sole reason to refuse it.
    for (int i = 0; i < 1000; ++i) deep = "<a>" + deep + "</a>";
    for (const std::string& bad : {std::string(), std::string("zwykła uwaga"), std::string("<a><b></a>"), deep}) {
        EXPECT_FALSE(XmlDocument::parse(bad));
    }
}

TEST_F(Files, EppLabelsEveryHeaderAndEachRunOfRates) {
    using enum PlikEpp::Sekcja;
    PlikEpp file(path);
    file.sekcja(Info);
    file.pole(1, "1.05");
    file.pole(2, 1250);
    file.sekcja(Naglowek);
    file.pole(1, "ś\"\r\nx uciete", 5);
    file.sekcja(Naglowek);
    file.pole(1, Date(2025, 3, 7));
    file.pole(2, Date());
    file.pole(62, true);
    file.sekcja(Zawartosc);
    file.pole(1, "");
    file.sekcja(Zawartosc);
    file.pole(2, -1.5_d);
    // Nothing reaches the disk until zamknij().
    EXPECT_FALSE(fs::exists(path));

    file.zamknij();

    const auto commas = [](int count) { return std::string(count, ','); };
    // Lines are padded to a fixed count of fields: 24 for INFO, 62 for NAGLOWEK and 6 for
    // ZAWARTOSC. A field that was not set, or holds an empty date, stays blank, while an empty
    // text is written as a pair of quotes. The two rates follow each other, so they share one
    // label.
    EXPECT_EQ(readFile(path), "[INFO]\r\n\"1.05\",1250" + commas(22) + "\r\n\r\n" +           //
                                  "[NAGLOWEK]\r\n\"\x9C\"\" x\"" + commas(61) + "\r\n\r\n" +  //
                                  "[NAGLOWEK]\r\n20250307000000" + commas(61) + "1\r\n\r\n" +
                                  "[ZAWARTOSC]\r\n\"\",,,,,\r\n,-1.5000,,,,\r\n\r\n");
}

}  // namespace
}  // namespace sp
