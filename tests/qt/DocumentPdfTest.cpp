// A document printed through the Qt printer into a PDF, read back as text:
// its title, customer, lines and total are on the page, and where the
// program's faces draw page 1's customer block.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PdfText.h"
#include "QtTestApp.h"
#include "platform/Cp932.h"
#include "platform/Shell.h"
#include "platform/qt/QtPrinter.h"
#include "print/DenpyouPrint.h"
#include "print/preview/PrintView.h"
#include "store/Denpyou.h"
#include "store/Str.h"
#include "tests/print/PrintFixture.h"
#include "tools/Headless.h"

namespace {

void SetField(int k, const char* utf8, bool right = false) {
    Str_Pad(Cp932_FromUtf8(utf8).c_str(), Denpyou_Field[k], Denpyou_FieldWidth[k], right ? 1 : 0);
}

// The document the editor holds printed through the Qt printer with no
// printer installed: the PDF it leaves in the session's folder ("" when not
// exactly one).
std::string PrintToPdf(const THeadlessSession& session) {
    TQtPrinter printer{[] { return QString(); }};
    TPrinter* recorder = Printer_Install(&printer);
    Denpyou_Print(PrintView_Gather());
    Printer_Install(recorder);
    Shell_Install(TShellServices{});
    std::vector<std::string> pdfs;
    for (const auto& e : std::filesystem::directory_iterator(session.Folder()))
        if (e.path().extension() == ".pdf") pdfs.push_back(e.path().string());
    return pdfs.size() == 1 ? pdfs[0] : std::string();
}

TEST(DocumentPdf, PrintedDocumentReadsBackFromThePdf) {
    TestApp();
    Shell_Install(TShellServices{[](const std::string&) { return true; }});
    THeadlessSession session;
    ASSERT_TRUE(session.Start());
    SetField(DenpyouField_KokyakuName_1, "山田電気");
    SetField(DenpyouField_Goukei, "1234567", true);
    SetField(DenpyouField_Line(0, LineField_Syousai), "ケーブル VVF2.0");
    SetField(DenpyouField_Line(0, LineField_Suuryou), "100", true);
    SetField(DenpyouField_Line(0, LineField_Tanni), "m");
    SetField(DenpyouField_Line(0, LineField_JitubaiTanka), "12345", true);
    SetField(DenpyouField_Line(0, LineField_Kingaku), "1234500", true);
    for (int line = 1; line < 30; ++line)
        SetField(DenpyouField_Line(line, LineField_Syousai), ("照明器具" + std::to_string(line + 1)).c_str());
    const std::string pdf = PrintToPdf(session);
    ASSERT_FALSE(pdf.empty());
    const auto pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2u) << "pdftotext and python3 are needed (scripts/deps.sh test)";
    for (const char* want :
         {"御見積書", "山田電気様", "¥1,234,567-", "ケーブルVVF2.0", "100m", "12,345", "1,234,500", "照明器具22"})
        EXPECT_NE(pages[0].find(want), std::string::npos) << want << " in " << pages[0];
    EXPECT_NE(pages[1].find("照明器具23"), std::string::npos) << pages[1];
    EXPECT_NE(pages[1].find("照明器具30"), std::string::npos) << pages[1];
    EXPECT_EQ(pages[1].find("山田電気"), std::string::npos) << pages[1];
    EXPECT_EQ(Denpyou_Count, 1);  // and it was stored
}

// A customer with two name lines and an address on one line or two,
// printed in the program's faces: the boxes pdftotext reads of the address's
// words end above name line 1's, the city's above the street's (the program
// lays them out a line of their size apart, in whole millimetres).
TEST(DocumentPdf, AnAddressEndsAboveTheFirstOfTwoNameLines) {
    TestApp();
    const char* city = "札幌市中央区北一条西";  // 20 bytes: joined with up to 36 more
    for (const char* street : {"大通西一丁目二番地三号", "大通西一丁目二番地三号山田ビル四階北棟"}) {
        SCOPED_TRACE(street);
        Shell_Install(TShellServices{[](const std::string&) { return true; }});
        THeadlessSession session;
        ASSERT_TRUE(session.WriteFile("Data\\Kokyaku.620",
                                      KokyakuRecord(Cp932_FromUtf8("山田工務店"), Cp932_FromUtf8(city),
                                                    Cp932_FromUtf8(street), Cp932_FromUtf8("札幌支店"))));
        ASSERT_TRUE(session.Start());
        SetField(DenpyouField_KokyakuName_1, "山田工務店");
        SetField(DenpyouField_KokyakuName_2, "札幌支店");
        SetField(DenpyouField_Line(0, LineField_Syousai), "配線工事");
        const std::string pdf = PrintToPdf(session);
        ASSERT_FALSE(pdf.empty());
        const auto cityBox = WordBox(pdf, QString::fromUtf8(city));
        const auto streetBox = WordBox(pdf, QString::fromUtf8(street));
        const auto name1Box = WordBox(pdf, QString::fromUtf8("山田工務店"));
        ASSERT_TRUE(cityBox && streetBox && name1Box) << "pdftotext is needed (scripts/deps.sh test)";
        EXPECT_LE(streetBox->YMax, name1Box->YMin);
        const bool joined = Cp932_FromUtf8(city).size() + Cp932_FromUtf8(street).size() <= 56;
        if (joined) {
            EXPECT_EQ(cityBox->YMin, streetBox->YMin);
        } else {
            EXPECT_LE(cityBox->YMax, streetBox->YMin);
        }
    }
}

}  // namespace
