#include "tests/qt/child/PressSweep.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "editor/EditorScreen.h"
#include "editor/Grid.h"
#include "editor/GridColumns.h"
#include "editor/Header.h"
#include "editor/SyouhinChoose.h"
#include "masters/categories/HinsyuScreen.h"
#include "masters/customers/KokyakuScreen.h"
#include "masters/products/SyouhinScreen.h"
#include "masters/units/TanniList.h"
#include "platform/Application.h"
#include "platform/Cp932.h"
#include "platform/Form.h"
#include "print/list/DenpyouListInput.h"
#include "settings/company/JisyaScreen.h"
#include "store/DataFiles.h"
#include "store/Denpyou.h"
#include "store/Hinsyu.h"
#include "store/Jisya.h"
#include "store/Kokyaku.h"
#include "store/Syouhin.h"
#include "store/Tanni.h"
#include "tests/qt/child/PressBelongs.h"
#include "tools/Headless.h"
#include "ui/Build.h"
#include "ui/EditTable.h"
#include "ui/Job.h"
#include "ui/Menu.h"
#include "ui/Screen.h"

namespace {

using namespace sweep;

// ------------------------------------------------------------------ data

// Records of a fixed length, blank but a line feed at the end.
std::string Blank(int length) {
    std::string record(static_cast<size_t>(length - 1), ' ');
    return record + '\n';
}

void Put(std::string& record, int at, const std::string& text) {
    record.replace(static_cast<size_t>(at), text.size(), text);
}

std::string Right(const std::string& text, int width) {
    return std::string(static_cast<size_t>(std::max(0, width - static_cast<int>(text.size()))), ' ') + text;
}

// Named records: the name in the field after the first byte.
std::string Named(int length, const char* prefix, int count) {
    std::string file;
    for (int i = 1; i <= count; ++i) {
        std::string record = Blank(length);
        Put(record, 1, prefix + std::to_string(i));
        file += record;
    }
    return file;
}

// The category list: three named entries, then blank ones, each numbered.
std::string Categories() {
    std::string file;
    for (int i = 1; i <= Hinsyu_Max; ++i) {
        std::string record = Blank(Hinsyu_RecLen);
        if (i <= 3) Put(record, 1, "Category" + std::to_string(i));
        Put(record, 51, Right(std::to_string(i), 3));
        file += record;
    }
    return file;
}

// One stored estimate: a customer, three item lines and a subtotal line
// after the second of them.
std::string Document() {
    std::vector<int> offset(Denpyou_FieldCount + 1, 0);
    for (int k = 0; k < Denpyou_FieldCount; ++k) offset[k + 1] = offset[k] + Denpyou_FieldWidth[k];
    std::string record = Blank(Denpyou_RecLen);
    const auto field = [&](int k, const std::string& text) { Put(record, offset[k], text); };
    field(DenpyouField_Kind, "1");
    field(DenpyouField_No, Right("1", 10));
    field(DenpyouField_KokyakuName_1, "Customer1");
    field(DenpyouField_KoujiName_1, "Works");
    field(DenpyouField_MakeYear, "2025");
    field(DenpyouField_MakeMonth, " 4");
    field(DenpyouField_MakeDay, " 1");
    struct TLine {
        char Kind;
        std::string Syousai;
        int Suuryou, Tanka;
    };
    const TLine lines[] = {
        {LineKind_Item, "Item A", 2, 1000},
        {LineKind_Item, "Item B", 1, 500},
        {LineKind_Syoukei, Cp932_FromUtf8("小計"), 0, 0},
        {LineKind_Item, "Item C", 3, 100},
    };
    int line = 0, amounts = 0;
    for (const TLine& l : lines) {
        const auto at = [&](DenpyouLineField j, const std::string& text) { field(DenpyouField_Line(line, j), text); };
        at(LineField_Kind, std::string(1, l.Kind));
        at(LineField_Syousai, l.Syousai);
        const int amount = l.Kind == LineKind_Item ? l.Suuryou * l.Tanka : amounts;
        if (l.Kind == LineKind_Item) {
            at(LineField_Tanka, Right(std::to_string(l.Tanka), 9));
            at(LineField_TankaRitu, "100");
            at(LineField_Suuryou, Right(std::to_string(l.Suuryou), 6));
            at(LineField_JitubaiTanka, Right(std::to_string(l.Tanka), 9));
            amounts += amount;
        }
        at(LineField_Kingaku, Right(std::to_string(amount), 10));
        ++line;
    }
    field(DenpyouField_Goukei, Right(std::to_string(amounts), 10));
    return record;
}

// Three products of the first category, which the product chooser lists
// first: a pick that could replace what is typed behind it.
std::string Products() {
    std::string file = Named(Syouhin_RecLen, "Product", 3);
    const auto at = static_cast<size_t>(Syouhin_File.FieldOffset[SyouhinField_Hinsyu]);
    for (size_t r = 0; r < 3; ++r) file[r * static_cast<size_t>(Syouhin_RecLen) + at] = '1';
    return file;
}

// One unit, for the unit chooser to open on.
std::string Units() {
    std::string record = Blank(Tanni_RecLen);
    Put(record, 0, "m");
    return record;
}

bool WriteData(THeadlessSession& session, bool units) {
    return (!units || session.WriteFile("Data\\Tanni.620", Units())) &&
           session.WriteFile("Data\\Kokyaku.620", Named(Kokyaku_RecLen, "Customer", 3)) &&
           session.WriteFile("Data\\Syouhin.620", Products()) &&
           session.WriteFile("Data\\Hinsyu.620", Categories()) && session.WriteFile("Data\\Denpyou.620", Document());
}

// ------------------------------------------------ where typed text is kept

// The stores compared around a typed press, each as records of the layout
// of its record file: the data files as read from Data, and what lives in
// memory (the document in the editor, the category and unit lists, the own
// company's record).
const char* const Memory_Denpyou = "memory: the document";
const char* const Memory_Hinsyu = "memory: the categories";
const char* const Memory_Tanni = "memory: the units";
const char* const Memory_Jisya = "memory: the own company";

using TImages = std::map<std::string, std::string>;

// A record of the file's layout appended, its fields the texts given (a
// field without one blank).
template <class Text>
void Join(std::string& into, const TRecordFile& file, const Text& text) {
    const size_t at = into.size();
    into.append(static_cast<size_t>(file.RecLen - 1), ' ');
    into += '\n';
    for (int k = 0; k < file.FieldCount; ++k)
        if (const char* t = text(k))
            std::memcpy(&into[at + static_cast<size_t>(file.FieldOffset[static_cast<size_t>(k)])], t,
                        strnlen(t, static_cast<size_t>(file.FieldWidth[k])));
}

TImages Snapshot(const THeadlessSession& session) {
    TImages images;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(session.HostPath("Data"), error)) {
        const std::string name = "Data\\" + entry.path().filename().string();
        const std::optional<std::int64_t> size = session.FileSize(name);
        images[name] = size ? session.ReadFileAt(name, 0, *size).value_or("(unreadable)") : "(no file)";
    }
    Join(images[Memory_Denpyou], Denpyou_File, [](int k) { return Denpyou_Field[static_cast<size_t>(k)]; });
    Join(images[Memory_Jisya], Jisya_File, [](int k) { return Jisya_Field[static_cast<size_t>(k)]; });
    for (int e = 0; e < Hinsyu_Max; ++e)
        Join(images[Memory_Hinsyu], Hinsyu_File, [e](int k) -> const char* {
            return k == HinsyuField_Name   ? Hinsyu_Name[e]
                   : k == HinsyuField_Kana ? Hinsyu_Kana[e]
                   : k == HinsyuField_No   ? Hinsyu_No[e]
                                           : nullptr;
        });
    for (int e = 0; e < Tanni_Max; ++e)
        Join(images[Memory_Tanni], Tanni_File, [e](int k) { return k == TanniField_Tanni ? Tanni_List[e] : nullptr; });
    return images;
}

// The layout of a store: its record file's.
const TRecordFile* LayoutOf(const std::string& image) {
    if (image == Memory_Denpyou) return &Denpyou_File;
    if (image == Memory_Jisya) return &Jisya_File;
    if (image == Memory_Hinsyu) return &Hinsyu_File;
    if (image == Memory_Tanni) return &Tanni_File;
    for (const TDataFile* file : DataFiles())
        if (image == file->Data->FileName) return file->Data;
    return nullptr;
}

std::string Trimmed(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    const size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? "" : text.substr(start);
}

// A field of a store that changed (record from 1; field -1: bytes outside
// the fields, or a file without a layout).
struct TChange {
    std::string Image;
    int Record, Field;
    std::string Old, Now;   // the field's bytes before and now
    bool Appended = false;  // a record the file did not hold before
};

std::vector<TChange> Changes(const TImages& before, const TImages& after) {
    std::vector<TChange> changes;
    std::set<std::string> names;
    for (const auto& [name, bytes] : before) names.insert(name);
    for (const auto& [name, bytes] : after) names.insert(name);
    for (const std::string& name : names) {
        const auto b = before.find(name), a = after.find(name);
        const std::string old = b == before.end() ? "" : b->second, now = a == after.end() ? "" : a->second;
        if (old == now) continue;
        const TRecordFile* layout = LayoutOf(name);
        if (!layout || b == before.end() || a == after.end()) {
            changes.push_back({name, 0, -1, "",
                               a == after.end()    ? "(gone)"
                               : b == before.end() ? "(new)"
                                                   : "(changed)"});
            continue;
        }
        const size_t length = static_cast<size_t>(layout->RecLen);
        for (size_t at = 0; at < std::max(old.size(), now.size()); at += length) {
            // What a file grew by reads as blank records before.
            const std::string o = at < old.size() ? old.substr(at, length) : Blank(layout->RecLen);
            const std::string n = at < now.size() ? now.substr(at, length) : "";
            if (o == n) continue;
            const int record = static_cast<int>(at / length) + 1;
            size_t end = 0;  // of the fields: the line feed after them
            for (int k = 0; k < layout->FieldCount; ++k) {
                const size_t off = static_cast<size_t>(layout->FieldOffset[static_cast<size_t>(k)]);
                const size_t w = static_cast<size_t>(layout->FieldWidth[k]);
                const std::string of = off < o.size() ? o.substr(off, w) : "",
                                  nf = off < n.size() ? n.substr(off, w) : "";
                if (of != nf) changes.push_back({name, record, k, of, nf, at >= old.size()});
                end = std::max(end, off + w);
            }
            if (o.substr(std::min(end, o.size())) != n.substr(std::min(end, n.size())))
                changes.push_back({name, record, -1, "", n.substr(std::min(end, n.size()))});
        }
    }
    return changes;
}

// What typing into an input may change: its field of its row's record in
// each store that keeps it; for the editor's grid every field of the line
// and the calculation's amounts and total; for a row appended, what its
// other cells showed.
struct TAllowed {
    std::vector<std::string> Images;
    int Record = 0;
    std::vector<int> Fields;
    bool Calc = false;                    // the document's calculation
    int Line = -1;                        // the grid's line: all its fields
    std::map<int, std::string> RowShows;  // the other fields of a record appended: what their cells showed
    // A field of another store the input's commit sets from it (the last
    // document number: the new document's number in the editor).
    std::vector<std::pair<std::string, int>> Also{};

    bool Permits(const TChange& c, const TImages& before) const {
        if (c.Record == 1 && std::find(Also.begin(), Also.end(), std::pair{c.Image, c.Field}) != Also.end())
            return true;
        // The own company's file taking what its record in memory held: a
        // commit may write the whole record.
        if (c.Image == Jisya_File.FileName && c.Field >= 0) {
            const std::string& memory = before.at(Memory_Jisya);
            const auto off = static_cast<size_t>(Jisya_File.FieldOffset[static_cast<size_t>(c.Field)]);
            if (c.Record == 1 && memory.compare(off, c.Now.size(), c.Now) == 0) return true;
        }
        if (std::find(Images.begin(), Images.end(), c.Image) == Images.end()) return false;
        if (c.Record != Record) return false;
        if (std::find(Fields.begin(), Fields.end(), c.Field) != Fields.end()) return true;
        if (Line >= 0 && c.Field >= DenpyouField_Line(Line, LineField_Kind) &&
            c.Field <= DenpyouField_Line(Line, LineField_Zei))
            return true;
        const int lineField = (c.Field - DenpyouField_FirstLine) % Denpyou_LineFieldCount;
        const bool inLines = c.Field >= DenpyouField_FirstLine && c.Field < DenpyouField_Trailer;
        if (Calc && (c.Field == DenpyouField_Goukei || (inLines && lineField == LineField_Kingaku))) return true;
        // The tax pass gives a line without a tax class the outside tax.
        if (Calc && inLines && lineField == LineField_Zei && Trimmed(c.Old).empty() &&
            Trimmed(c.Now) == Cp932_FromUtf8("外税"))
            return true;
        const auto shown = RowShows.find(c.Field);
        return c.Appended && shown != RowShows.end() && Trimmed(shown->second) == Trimmed(c.Now);
    }
};

// The program's edit tables say which field of which store each input
// commits to; the sweep asks them that, and knows here which store a table
// keeps its fields in and which record a row of it stands for. The tables
// come from the window's own binding (ui/EditTable.h: Edit_Bound), so a new
// one is swept as it is bound: one of a single row writing through to its
// file is known by that file; any other the sweep fails on until it is
// named here.
struct TTableStore {
    const TEditTable* Table;
    std::vector<std::string> Images;
    int (*Record)(int row);  // of a family's row, from 1
};

int One(int) { return 1; }

const std::vector<TTableStore>& KnownStores() {
    static const std::vector<std::string> jisya{Jisya_File.FileName, Memory_Jisya};
    static const std::vector<TTableStore> known{
        {&Kokyaku_Table, {Kokyaku_File.FileName}, [](int r) { return Kokyaku_Top + r + 1; }},
        {&Syouhin_Table, {Syouhin_File.FileName}, [](int r) { return Syouhin_Top + r + 1; }},
        {&Hinsyu_Table, {Memory_Hinsyu}, [](int r) { return Hinsyu_Top + r + 1; }},
        {&TanniList_Table, {Memory_Tanni}, [](int r) { return TanniList_Top + r + 1; }},
        {&Header_Table, {Memory_Denpyou}, One},
        {&Jisya_Table, jisya, One},
        {&DenpyouList_Inputs, {}, One},
    };
    return known;
}

// Where a bound table stores; nullopt for one the sweep cannot tell. A key
// catcher's table stores nothing.
std::optional<TTableStore> StoreOf(const TEditTable& table) {
    for (const TTableStore& known : KnownStores())
        if (known.Table == &table) return known;
    if (std::all_of(table.Rows.begin(), table.Rows.end(), [](const TEditRow& r) { return r.Input == TEditInput::Keys; }))
        return TTableStore{&table, {}, One};
    if (table.Family == 1 && table.File) {
        std::vector<std::string> images{table.File->FileName};
        if (table.File == &Jisya_File) images.push_back(Memory_Jisya);
        return TTableStore{&table, images, One};
    }
    return std::nullopt;
}

class TStores {
public:
    TStores(const TForm& form, const TScreenRules& rules) : rules_(rules) {
        for (const TEditTable* table : Edit_Bound(form)) {
            const std::optional<TTableStore> store = StoreOf(*table);
            if (!store) {
                unknown_.push_back(TEditCell{table, 0, 0}.Name());
                continue;
            }
            stores_.push_back(*store);
            const size_t s = stores_.size() - 1;
            for (int i = 0; i < static_cast<int>(table->Rows.size()); ++i)
                for (int r = 0; r < table->Family; ++r)
                    if (const TControl* c = form.Find(TEditCell{table, i, r}.Name())) cells_[c] = {s, i, r};
        }
    }

    // The first input of each bound table the sweep knows no store of.
    const std::vector<std::string>& Unknown() const { return unknown_; }

    // Worked out as the press leaves the input focused, before typing.
    TAllowed For(const TControl* input) const {
        TAllowed allowed;
        if (const TGridCell* cell = rules_.CellOf(input); cell && cell->Family == Family_Grid) {
            allowed.Images = {Memory_Denpyou};
            allowed.Record = 1;
            allowed.Line = Denpyou_TopLine + cell->Row;
            allowed.Calc = true;
            return allowed;
        }
        const auto it = cells_.find(input);
        if (it == cells_.end()) return allowed;
        const TTableStore& store = stores_[it->second.Store];
        const TEditRow& row = store.Table->Rows[static_cast<size_t>(it->second.Index)];
        allowed.Images = store.Images;
        allowed.Record = store.Record(it->second.Row);
        if (row.Field != Edit_NoField) allowed.Fields.push_back(row.Field);
        if (store.Table == &Jisya_Table && row.Field == JisyaField_Denban)
            allowed.Also.push_back({Memory_Denpyou, DenpyouField_No});
        if (store.Table == &Header_Table && row.Input == TEditInput::DatePart) {
            // A date: its era year is stored as the Western year beside its
            // month and day.
            const bool make = it->second.Index < static_cast<int>(Header_Rows.size()) - 3;
            const int first = make ? DenpyouField_MakeYear : DenpyouField_YoukouYear;
            allowed.Fields = {first, first + 1, first + 2};
        }
        if (store.Table->Family > 1)
            for (int i = 0; i < static_cast<int>(store.Table->Rows.size()); ++i) {
                const TEditRow& other = store.Table->Rows[static_cast<size_t>(i)];
                const TEditCell cell{store.Table, i, it->second.Row};
                if (const TControl* c = cell.Control(); c && c->Kind() == TControlKind::Edit && i != it->second.Index)
                    allowed.RowShows[other.Field] = static_cast<const TEdit*>(c)->Text();
            }
        return allowed;
    }

private:
    struct TCell {
        size_t Store;
        int Index, Row;
    };
    const TScreenRules& rules_;
    std::vector<TTableStore> stores_;
    std::vector<std::string> unknown_;
    std::unordered_map<const TControl*, TCell> cells_;
};

std::string Describe(const TChange& c) {
    std::string what = c.Image;
    if (c.Record) what += " record " + std::to_string(c.Record);
    if (c.Field >= 0) what += " field " + std::to_string(c.Field);
    return what + " \"" + Cp932_ToUtf8(Trimmed(c.Now)) + "\"";
}

// ------------------------------------------------------------ the holders

// A chooser or the exit question over a screen, opened as a user opens it
// on the screen that hosts it, with what stays live under it. One that takes
// the lock holds every press on the screen behind but on its Live controls
// (they act as they would without it); one that takes none (the product and
// the unit choosers) leaves the screen behind to the press rule, and its
// Live controls are pressed to see that they act. A press on the holder's
// own panel, off its controls that act, does nothing: the holder stays open,
// the focus where it was (its ground neither closes it nor reaches the
// screen behind).
struct THolder {
    const char* Name;  // as the command line names it
    int Job;           // the screen it is opened over
    const char* Panel;
    bool Lock;
    std::vector<const char*> Live;  // the controls behind that still act, by their names' starts
    bool (*Open)(THeadlessSession& session);
    // What the sweep's data must show in it, or nullptr: what is missing.
    const char* (*Missing)() = nullptr;
    // Its own close, for one that moves while open: the product chooser
    // follows the description cell entered, 2 pixels lower on the first
    // row than where its opening puts it.
    const char* Close = nullptr;
};

// A product listed, whose pick on a Return could replace what is typed.
const char* NoProductListed() { return SyouhinChoose_HitCount > 0 ? nullptr : "the product chooser lists no product"; }

bool OpenProducts(THeadlessSession& s) { return s.Click("Edit_DenpSyousai_01") && s.Key(vk::F8); }

const std::vector<THolder>& Holders() {
    static const std::vector<THolder> holders{
        // "一覧" opens it and, pressed again, closes it.
        {"customer", Job_Denpyou, "Panel_ChooseKokyaku", true, {"Label_KokyakuListSW"},
         [](THeadlessSession& s) { return s.Click("Label_KokyakuListSW"); }},
        {"product", Job_Denpyou, "Panel_SyouhinChoose", false,
         {"Label_Denpyou_NextPage", "Label_Denpyou_BeforePage", "CheckBox1_DenpyouTateEdit"}, OpenProducts,
         NoProductListed, "Label_SyouhinChoose_Close"},
        {"category-editor", Job_Denpyou, "Panel_ChooseHinsyu", true, {},
         [](THeadlessSession& s) { return OpenProducts(s) && s.Key(vk::F1); }},
        // Another product's category frame serves that product.
        {"category-products", Job_Syouhin, "Panel_ChooseHinsyu", true, {"Label_Syouhin_Hinsyu_"},
         [](THeadlessSession& s) { return s.Click("Label_Syouhin_Hinsyu_01"); }},
        // The unit cell entered from another (a cell focused already is
        // not entered again), the grid back at its first line by the
        // half-page button (a special line's unit cell takes no focus).
        {"unit-editor", Job_Denpyou, "Panel_Tanni", false, {},
         [](THeadlessSession& s) {
             return s.Click("Edit_DenpSuuryou_01") && s.Click("Label_Denpyou_BeforePage") &&
                    s.Click("Label_Denpyou_BeforePage") && s.Click("Edit_DenpTanni_01");
         }},
        {"unit-products", Job_Syouhin, "Panel_Tanni", false, {},
         [](THeadlessSession& s) { return s.Click("Edit_Syouhin_Siire_01") && s.Click("Edit_Syouhin_Tannni_01"); }},
        {"exit-editor", Job_Denpyou, "Panel_ExitChoose", true, {},
         [](THeadlessSession& s) { return s.Click(Ui_RowName("Label_Job_", Menu_Entries)); }},
        {"exit-products", Job_Syouhin, "Panel_ExitChoose", true, {},
         [](THeadlessSession& s) { return s.Click(Ui_RowName("Label_Job_", Menu_Entries)); }},
    };
    return holders;
}

const THolder* HolderNamed(const std::string& name) {
    for (const THolder& h : Holders())
        if (name == h.Name) return &h;
    return nullptr;
}

bool StartsAny(const std::string& name, const std::vector<const char*>& starts) {
    return std::any_of(starts.begin(), starts.end(),
                       [&](const char* start) { return name.rfind(start, 0) == 0; });
}

// ------------------------------------------------------------- the sweep

constexpr const char* Typed = "7";
constexpr int Told = 2;  // failures of each kind told in full for each state

class TSweep {
public:
    TSweep(THeadlessSession& session, QWidget& widget, int step, int typeStep, int band, int bands)
        : session_(session),
          form_(*session.Form()),
          widget_(widget),
          step_(std::max(1, step)),
          typeStep_(std::max(1, typeStep)),
          band_(band),
          bands_(std::max(1, bands)),
          ratio_(widget.devicePixelRatioF()),
          scale_(widget.width() * widget.devicePixelRatioF() / session.Form()->ClientWidth),
          rules_(form_),
          stores_(form_, rules_) {}

    void Sweep(int menu, const char* state, const TControl* panel) {
        Reset();
        const auto start = std::chrono::steady_clock::now();
        TModel model(form_, panel, rules_);
        if (const std::string wrong = model.CheckHitTest(); !wrong.empty()) Fail("sweep", wrong);
        for (const std::string& input : stores_.Unknown())
            Fail("sweep: no store known for the table of " + input, "StoreOf in tests/qt/child/PressSweep.cpp");
        if (const std::string missing = rules_.DataMissing(panel); !missing.empty()) {
            // Without them the sweep would pass with the rules they show
            // broken: it stops here.
            Fail("data: " + missing, "WriteData in tests/qt/child/PressSweep.cpp");
            return Tell(menu, state, model, panel, start, 0);
        }
        const std::string geometry = TModel::Geometry(form_);
        const long points = PressAll(model, model.BoxOfControl(panel), [&](int x, int y) { return model.At(x, y); });
        if (TModel::Geometry(form_) != geometry) Fail("sweep", "the window's controls moved while it was pressed");
        TypeAll(model, panel);
        if (TModel::Geometry(form_) != geometry) Fail("sweep", "the window's controls moved while typing");
        const long margins = PressMargins(model);
        Tell(menu, state, model, panel, start, points, margins);
    }

    int Failures() const { return total_; }

    // The screen with a holder open over it (Holders): every point of the
    // screen and of the holder pressed; typed into only behind a holder
    // without the lock, the keys being the holder's under one with it.
    void SweepHeld(int menu, const THolder& holder, const TControl* panel) {
        Reset();
        holder_ = &holder;
        const auto start = std::chrono::steady_clock::now();
        if (!holder.Open(session_) || !HolderShown()) {
            Fail(std::string(holder.Name) + ": does not open", "Holders in tests/qt/child/PressSweep.cpp");
            TModel model(form_, panel, rules_);
            return Tell(menu, holder.Name, model, panel, start, 0);
        }
        const TControl* own = session_.Control(holder.Panel);
        if (const char* missing = holder.Missing ? holder.Missing() : nullptr) {
            Fail(std::string("data: ") + missing, "WriteData in tests/qt/child/PressSweep.cpp");
            TModel model(form_, panel, rules_);
            return Tell(menu, holder.Name, model, panel, start, 0);
        }
        TModel model(form_, panel, rules_);
        holderAt_ = BoxOf(own);
        const auto acts = [](const TControl* c) { return TakesPress(c) && c->Kind() != TControlKind::Edit; };
        const auto live = [&](const TControl* c) { return StartsAny(c->Name(), holder.Live); };
        const auto rule = [&](int x, int y) -> TExpect {
            const TControl* top = model.TopAt(x, y);
            if (top == own) return model.Near(x, y, acts) ? TExpect{} : TExpect{TExpect::Held};
            if (top != panel) return {};
            if (!holder.Lock) return model.At(x, y);
            return model.Near(x, y, live) ? TExpect{} : TExpect{TExpect::Held};
        };
        // Behind a holder without the lock the screen's own rule holds,
        // pressed at every second pixel in the screen's own cases; here at
        // every fourth of those across and down, since each press there
        // that takes the focus from the holder costs an opening of it again.
        if (!holder.Lock)
            sparse_ = [&](int fx, int fy) { return model.TopAt(fx, fy) == panel; };
        const TBox a = BoxOf(panel), b = BoxOf(own);
        const int l = std::min(a.L, b.L), t = std::min(a.T, b.T);
        const TBox region{l, t, std::max(a.L + a.W, b.L + b.W) - l, std::max(a.T + a.H, b.T + b.H) - t};
        const long points = PressAll(model, region, rule);
        const long margins = PressMargins(model);
        // Behind a holder without the lock, typing after a press; and its
        // live controls pressed.
        if (!holder.Lock) TypeAll(model, panel);
        if (!holder.Lock) PressLive(holder);
        Tell(menu, holder.Name, model, panel, start, points, margins);
        holder_ = nullptr;
        sparse_ = nullptr;
    }

private:
    void Reset() {
        failures_ = 0;
        kinds_.clear();
        elsewhere_.clear();
        elsewhereOf_.clear();
        presses_ = typed_ = typedInputs_ = 0;
        typeable_.clear();
    }

    // The holder's own panel, which may open and close as a state under it
    // is typed into (the unit cell's Return opens the unit chooser).
    bool IsHolder(const TControl* c) const { return holder_ && c->Name() == holder_->Panel; }

    bool HolderShown() const {
        const TControl* own = holder_ ? session_.Control(holder_->Panel) : nullptr;
        return own && own->Showing();
    }

    // The holder open where it stood as the state was read: a chooser that
    // follows the row of the focus (the product chooser beside its row)
    // moves under the sweep's reading.
    bool HolderInPlace() const {
        const TControl* own = holder_ ? session_.Control(holder_->Panel) : nullptr;
        if (!own || !own->Showing()) return false;
        const TBox b = BoxOf(own);
        return b.L == holderAt_.L && b.T == holderAt_.T && b.W == holderAt_.W && b.H == holderAt_.H;
    }

    void Reopen() {
        if (HolderShown() && holder_->Close) session_.Click(holder_->Close);
        if (!holder_->Open(session_) || !HolderInPlace()) {
            const TControl* own = session_.Control(holder_->Panel);
            const auto at = [](const TBox& b) {
                return std::to_string(b.L) + " " + std::to_string(b.T) + " " + std::to_string(b.W) + "x" +
                       std::to_string(b.H);
            };
            Fail(std::string(holder_->Name) + ": does not open again where it stood",
                 std::string(own->Showing() ? "shown" : "hidden") + " at " + at(BoxOf(own)) + ", not " +
                     at(holderAt_) + ", the grid from line " + std::to_string(Denpyou_TopLine + 1));
        }
    }

    // What a press under a lock may not move: the pages of the screens.
    static std::array<int, 5> Pages() {
        return {Denpyou_TopLine, Kokyaku_Top, Syouhin_Top, Hinsyu_Top, TanniList_Top};
    }

    // Under a holder that holds no lock, its Live controls act: a press on
    // each, in the order listed, changes what the screen shows (a page, a
    // check box).
    void PressLive(const THolder& holder) {
        for (const char* name : holder.Live) {
            const TControl* c = session_.Control(name);
            if (!c || !c->Showing()) {
                Fail(std::string("under ") + holder.Name + ": " + name + " does not show", "");
                continue;
            }
            const auto pages = Pages();
            const bool checked = IsToggle(c) && Checked(c);
            const TBox b = BoxOf(c);
            Press(Device(b.L + b.W / 2), Device(b.T + b.H / 2));
            if (Pages() == pages && (!IsToggle(c) || Checked(c) == checked))
                Fail(std::string("under ") + holder.Name + ": " + c->Name() + " does not act", "");
            if (!HolderInPlace()) Reopen();
        }
    }

private:
    // What a state's sweep did and what failed, by kind.
    void Tell(int menu, const char* state, const TModel& model, const TControl* panel,
              std::chrono::steady_clock::time_point start, long points, long margins = 0) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const TBox rows = Band(model.BoxOfControl(panel));
        std::printf(
            "screen %d %s rows %d-%d points %ld margins %ld presses %ld typed %ld scale %g seconds %.1f failures %d\n",
            menu, state, rows.T, rows.T + rows.H - 1, points, margins, presses_, typed_, scale_, seconds, failures_);
        std::vector<std::pair<int, std::string>> kinds;
        for (const auto& [kind, count] : kinds_) kinds.push_back({-count, kind});
        std::sort(kinds.begin(), kinds.end());
        for (size_t i = 0; i < kinds.size(); ++i)
            std::printf("failures %d: %s\n", -kinds[i].first, kinds[i].second.c_str());
        std::fflush(stdout);
        total_ += failures_;
    }

    struct TPoint {
        int X, Y;  // device pixels
        TExpect Expected;
    };

    // The rows of the panel this run sweeps: its band of them.
    TBox Band(const TBox& panel) const {
        const int top = panel.T + panel.H * band_ / bands_, bottom = panel.T + panel.H * (band_ + 1) / bands_;
        return {panel.L, top, panel.W, bottom - top};
    }

    // ---- the window

    // A press and release of the left button at a device pixel of the
    // window, as the platform delivers it: to the window, in its logical
    // pixels.
    void Press(int x, int y) {
        QWindow* window = widget_.windowHandle();
        const QPointF at(x / ratio_, y / ratio_);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, widget_.mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
        ++presses_;
    }

    // The device pixel that lies in a form pixel, first along the axis.
    int Device(int form) const { return static_cast<int>(std::ceil(form * scale_ - 1e-9)); }

    // The form pixels a press at a device pixel may reach the window's
    // press as: Qt hands a widget the point in its logical pixels, as they
    // are or rounded to whole ones, and the window takes the form's pixel
    // under it.
    std::array<int, 2> Rounded(int device) const {
        const double fit = scale_ / ratio_;  // logical pixels per form pixel
        const double logical = device / ratio_;
        return {static_cast<int>(std::floor(logical / fit)), static_cast<int>(std::floor(std::round(logical) / fit))};
    }

    // What a press at a device pixel must do: as at each form pixel it may
    // reach the window as; passed over where those disagree.
    template <class At>
    TExpect ExpectAt(int x, int y, const At& at) const {
        const std::array<int, 2> xs = Rounded(x), ys = Rounded(y);
        TExpect e = at(xs[0], ys[0]);
        if (e.Kind == TExpect::Skip) return {};
        for (size_t i = 0; i < 2; ++i)
            for (size_t j = 0; j < 2; ++j) {
                if ((i == 0 && j == 0) || (i && xs[1] == xs[0]) || (j && ys[1] == ys[0])) continue;
                const TExpect& here = at(xs[i], ys[j]);
                if (here.Kind != e.Kind) return {};
                for (const TTarget& t : here.Targets) {
                    // Reached on itself at one and passed on at the other:
                    // the caret may stand where pressed.
                    const auto known = std::find_if(e.Targets.begin(), e.Targets.end(),
                                                    [&](const TTarget& k) { return k.Control == t.Control; });
                    if (known == e.Targets.end()) e.Targets.push_back(t);
                    else known->PassedOn = known->PassedOn && t.PassedOn;
                }
            }
        return e;
    }

    // ---- checks

    // A failure: counted by its kind (its controls' row numbers left out,
    // so that a kind counts every row), and told in full for the first few.
    void Fail(const std::string& kind, const std::string& detail) {
        ++failures_;
        if (++kinds_[Rowless(kind)] > Told) return;
        std::printf("fail %s: %s\n", kind.c_str(), detail.c_str());
        std::fflush(stdout);
    }

    // A control's row number "_07" as "_NN".
    static std::string Rowless(const std::string& text) {
        const auto digit = [&](size_t i) {
            return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
        };
        std::string rowless;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '_' && digit(i + 1) && digit(i + 2) && !digit(i + 3) &&
                (i + 3 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 3])))) {
                rowless += "_NN";
                i += 2;
            } else {
                rowless += text[i];
            }
        }
        return rowless;
    }

    // What a press landed on, as its failures name it.
    static std::string Pressed(const TControl* hit) { return hit ? Rowless(hit->Name()) : "the window's ground"; }

    std::string Where(int x, int y) const {
        char where[96];
        std::snprintf(where, sizeof where, "device %d %d form %.2f %.2f", x, y, x / scale_, y / scale_);
        return where;
    }

    std::vector<bool> States(const TModel& model) const {
        std::vector<bool> states;
        for (const TControl* c : model.Toggles()) states.push_back(Checked(c));
        return states;
    }

    // After a press: the focus where it must be, an edit with nothing
    // selected (its caret after its text when a row passed it on) showing
    // what it showed when the press was passed on to it, no check box or
    // radio button changed. Returns whether the focus is right.
    // An era year the commit of its own date's month or day wrote again as
    // the press left that field (a year above 31 counts on into Reiwa): the
    // date's rule, not the press's doing.
    static bool EraYearOfTheDateLeft(const TEdit* year, const TControl* left) {
        static const std::map<std::string, std::vector<std::string>> dates = {
            {"Edit_DenpMakeYear", {"Edit_DenpMakeMonth", "Edit_DenpMakeDay"}},
            {"Edit_DenpYoukouYear", {"Edit_DenpYoukouMonth", "Edit_DenpYoukouDay"}},
        };
        const auto date = dates.find(year->Name());
        return date != dates.end() && left &&
               std::find(date->second.begin(), date->second.end(), left->Name()) != date->second.end();
    }

    bool Check(const TModel& model, const TPoint& p, const TControl* before, const std::vector<bool>& states,
               const std::vector<std::string>& texts, const char* what) {
        const TControl* focused = form_.ActiveControl();
        // Told by what was pressed, so that each kind names a place of the
        // screen: a heading, a caption, a row's number, the ground.
        const std::string on = "press on " + Pressed(model.Hit(Rounded(p.X)[0], Rounded(p.Y)[0])) + ": ";
        const std::string where = Where(p.X, p.Y) + " (" + what + ")";
        bool right = true;
        if (p.Expected.Kind == TExpect::Held && pages_ != Pages()) {
            Fail(on + "under " + holder_->Name + ", a page moved", where);
            right = false;
        } else if (p.Expected.Kind == TExpect::Held && (focused != before || !HolderInPlace())) {
            Fail(on + "under " + holder_->Name + (focused != before ? ", focus moved" : ", which closed or moved"),
                 where + ": from " + NameOf(before) + " to " + NameOf(focused));
            if (!HolderInPlace()) Reopen();
            right = false;
        } else if (p.Expected.Kind == TExpect::Nothing && focused != before && focused && IsInput(focused)) {
            Fail(on + "belongs to nothing, focus moved to an input",
                 where + ": from " + NameOf(before) + " to " + NameOf(focused));
            right = false;
        } else if (p.Expected.Kind == TExpect::Nothing && !form_.TypingDropped()) {
            // The focus stayed (or was on that input already): typing must
            // go nowhere all the same.
            Fail(on + "belongs to nothing, typing not dropped", where + ": the focus on " + NameOf(focused));
            right = false;
        } else if (p.Expected.Kind == TExpect::Input && !p.Expected.Holds(focused)) {
            Fail(on + "focus on another input", where + ": on " + NameOf(focused) + ", expected " + p.Expected.Names());
            right = false;
        } else if (p.Expected.Kind == TExpect::Input && form_.TypingDropped()) {
            Fail(on + "belongs to an input, typing dropped", where + ": the focus on " + NameOf(focused));
            right = false;
        } else if (p.Expected.Kind == TExpect::Input && focused->Kind() == TControlKind::Edit) {
            const auto* edit = static_cast<const TEdit*>(focused);
            const auto t = std::find_if(p.Expected.Targets.begin(), p.Expected.Targets.end(),
                                        [focused](const TTarget& t) { return t.Control == focused; });
            if (edit->SelLength() != 0)
                Fail(on + "text selected",
                     where + ": " + std::to_string(edit->SelLength()) + " bytes selected in " + edit->Name());
            else if (t->PassedOn && edit->SelStart() != static_cast<int>(edit->Text().size()))
                Fail(on + "passed on with the caret before text",
                     where + ": caret at " + std::to_string(edit->SelStart()) + " of \"" + Cp932_ToUtf8(edit->Text()) +
                         "\" in " + edit->Name());
            const std::string& was = texts[static_cast<size_t>(t - p.Expected.Targets.begin())];
            if (t->PassedOn && Trimmed(edit->Text()) != was && !EraYearOfTheDateLeft(edit, before))
                Fail(on + "passed on, text changed",
                     where + ": \"" + Cp932_ToUtf8(was) + "\" became \"" + Cp932_ToUtf8(edit->Text()) + "\" in " +
                         edit->Name());
        }
        const std::vector<bool> now = States(model);
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i] != states[i])
                Fail(on + "a check box or radio button changed",
                     where + ": " + model.Toggles()[i]->Name() + " turned " + (now[i] ? "on" : "off"));
        return right;
    }

    // A press, checked.
    bool PressChecked(const TModel& model, const TPoint& p, const char* what) {
        const TControl* before = form_.ActiveControl();
        const std::vector<bool> states = States(model);
        pages_ = Pages();
        std::vector<std::string> texts;  // the targets' bare texts
        for (const TTarget& t : p.Expected.Targets)
            texts.push_back(t.Control->Kind() == TControlKind::Edit
                                ? Trimmed(static_cast<const TEdit*>(t.Control)->Text())
                                : "");
        Press(p.X, p.Y);
        return Check(model, p, before, states, texts, what);
    }

    // A point to take the focus to an input with: one on the input itself
    // where there is one.
    void Elsewhere(const TModel& model, const TPoint& p) {
        const TControl* input = p.Expected.Targets.front().Control;
        const auto [known, added] = elsewhereOf_.try_emplace(input, elsewhere_.size());
        if (added) return elsewhere_.push_back(p);
        TPoint& was = elsewhere_[known->second];
        if (model.Hit(Rounded(p.X)[0], Rounded(p.Y)[0]) == input &&
            model.Hit(Rounded(was.X)[0], Rounded(was.Y)[0]) != input)
            was = p;
    }

    // A press that takes the focus to an input none of the expected ones
    // is, so that the next press moves it: at a point of the grid that
    // reaches one input alone, and still does.
    template <class At>
    void MoveAway(const TModel& model, const TExpect& expected, const At& at) {
        for (const TPoint& point : elsewhere_) {
            const TControl* input = point.Expected.Targets.front().Control;
            if (expected.Holds(input) || rules_.JoinsUnits(input)) continue;
            const TPoint decoy{point.X, point.Y, ExpectAt(point.X, point.Y, at)};
            if (decoy.Expected.Kind != TExpect::Input || decoy.Expected.Targets.size() != 1 ||
                decoy.Expected.Targets[0].Control != input)
                continue;
            PressChecked(model, decoy, "move away");
            return;
        }
    }

    // ---- the presses

    // Every point of the grid over the panel: each press and its focus.
    template <class Rule>
    long PressAll(const TModel& model, const TBox& panel, const Rule& rule) {
        // What a press at each form pixel must do, worked out once.
        std::vector<int> known(static_cast<size_t>(form_.ClientWidth * form_.ClientHeight), -1);
        std::deque<TExpect> seen{TExpect{}};
        std::map<TExpect, int> ids;
        const auto at = [&](int x, int y) -> const TExpect& {
            if (x < 0 || y < 0 || x >= form_.ClientWidth || y >= form_.ClientHeight) return seen.front();
            int& id = known[static_cast<size_t>(y * form_.ClientWidth + x)];
            if (id < 0) {
                TExpect e = rule(x, y);
                const auto [it, added] = ids.try_emplace(e, static_cast<int>(seen.size()));
                if (added) seen.push_back(std::move(e));
                id = it->second;
            }
            return seen[static_cast<size_t>(id)];
        };
        const TBox band = Band(panel);
        // The points of the band by the input they must reach (nowhere:
        // nullptr), then taken in turn from each one's list, so that nearly
        // every press moves the focus; a point for each input of the panel
        // to move the focus away with.
        std::map<const TControl*, std::vector<TPoint>> byInput;
        long points = 0;
        for (int fy = panel.T; fy < panel.T + panel.H; fy += step_) {
            const bool inBand = fy >= band.T && fy < band.T + band.H;
            // Outside the band, points enough to move the focus away with.
            const int across = inBand ? step_ : step_ * 4;
            if (!inBand && (fy - panel.T) % across) continue;
            for (int fx = panel.L; fx < panel.L + panel.W; fx += across) {
                if (sparse_ && sparse_(fx, fy) && ((fx - panel.L) % (step_ * 4) || (fy - panel.T) % (step_ * 4)))
                    continue;
                const int x = Device(fx), y = Device(fy);
                TExpect e = ExpectAt(x, y, at);
                if (e.Kind == TExpect::Skip) continue;
                const TControl* first = e.Kind == TExpect::Input ? e.Targets.front().Control : nullptr;
                if (e.Kind == TExpect::Input && e.Targets.size() == 1) Elsewhere(model, {x, y, e});
                if (!inBand) continue;
                if (typeable_.empty() && e.Targets.size() == 1 && Typeable(e)) typeable_.push_back({x, y, e});
                byInput[first].push_back({x, y, std::move(e)});
                ++points;
            }
        }
        std::stable_partition(elsewhere_.begin(), elsewhere_.end(), [&](const TPoint& p) {
            return model.Hit(Rounded(p.X)[0], Rounded(p.Y)[0]) == p.Expected.Targets.front().Control;
        });
        elsewhereOf_.clear();
        std::vector<size_t> next(byInput.size(), 0);
        for (bool more = true; more;) {
            more = false;
            size_t i = 0;
            for (auto& [input, list] : byInput) {
                if (next[i] < list.size()) {
                    const TPoint& p = list[next[i]++];
                    if (p.Expected.Kind == TExpect::Input && p.Expected.Holds(form_.ActiveControl()))
                        MoveAway(model, p.Expected, at);
                    PressChecked(model, p, "press");
                    // A press behind a holder that holds none took the
                    // focus from it or moved it: open again for the next.
                    if (holder_ && !HolderInPlace()) Reopen();
                    more = true;
                }
                ++i;
            }
        }
        return points;
    }

    // At the coarser grid, a press that must reach an input, then a digit
    // typed and Return: what changed in the stores.
    void TypeAll(const TModel& model, const TControl* panel) {
        const auto at = [&](int x, int y) { return model.At(x, y); };
        const TBox box = model.BoxOfControl(panel), band = Band(box);
        // The grid's rows of the band, a little off the panel's edges.
        const int offset = typeStep_ / 3;
        int first = box.T + offset;
        while (first < band.T) first += typeStep_;
        for (int fy = first; fy < band.T + band.H; fy += typeStep_)
            for (int fx = box.L + offset; fx < box.L + box.W; fx += typeStep_) {
                const int x = Device(fx), y = Device(fy);
                TPoint p{x, y, ExpectAt(x, y, at)};
                if (!TypeAfter(model, p, at)) return;
            }
        // A band that shows an input is typed into at least once: at the
        // first point pressed that reaches one alone, where the grid of
        // typed points missed them all.
        if (typedInputs_ == 0 && !typeable_.empty() && !TypeAfter(model, typeable_.front(), at)) return;
        if (typedInputs_ == 0 && !typeable_.empty())
            Fail("typing: into no input of the band", Where(typeable_.front().X, typeable_.front().Y));
    }

    // A press, then a digit typed and Return: into the input the press
    // reached, or, after a press that belongs to nothing, into nothing.
    // False when a panel opened over the state.
    template <class At>
    bool TypeAfter(const TModel& model, const TPoint& p, const At& at) {
        // Under a holder the keys after a press on nothing are the
        // holder's: its Return picks.
        if (p.Expected.Kind == TExpect::Nothing && holder_) return true;
        if (p.Expected.Kind == TExpect::Nothing) {
            // From an input where a digit typed stays a digit: a unit cell
            // would take it into the unit list, whose chooser then covers
            // the grid.
            if (rules_.JoinsUnits(form_.ActiveControl())) MoveAway(model, p.Expected, at);
            PressChecked(model, p, "typing's press");
            // ... and where the press took the focus to one, wrongly, the
            // press's failure is told already.
            if (rules_.JoinsUnits(form_.ActiveControl())) return true;
            return TypeNowhere(p);
        }
        if (p.Expected.Kind != TExpect::Input || Typeable(p.Expected) == nullptr) return true;
        if (p.Expected.Holds(form_.ActiveControl())) MoveAway(model, p.Expected, at);
        if (!PressChecked(model, p, "typing's press")) return true;
        ++typedInputs_;
        const bool kept = TypeInto(p);
        if (holder_ && !HolderInPlace()) Reopen();
        return kept;
    }

    // ---- the window's own ground

    // Where no panel shows (the margins around the panels, the strip right
    // of the menu, the band under the bar and the date in it): pressed at the
    // first pixel of each Margin_Block by Margin_Block block of the form
    // that shows some, so that along every band of it the points stand no
    // further apart than that; each band of the state's cases presses its
    // share. A press there belongs to nothing, and under a holder with the
    // lock does nothing at all, as on the screen behind. Before each the
    // focused control is readied for typing again (its focus set again where
    // it is, as a key's move that stays does), so that a press there must
    // drop typing itself; on a screen every Margin_Typed-th is followed by a
    // digit typed and Return, which may store nothing but what the field
    // last left showed.
    static constexpr int Margin_Block = 4;
    static constexpr long Margin_Typed = 16;

    long PressMargins(const TModel& model) {
        const TExpect none{holder_ && holder_->Lock ? TExpect::Held : TExpect::Nothing};
        // The window's own ground, or what stands on it outside every panel
        // and does not act itself (the date).
        const auto ground = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= form_.ClientWidth || y >= form_.ClientHeight) return false;
            const TControl* top = model.TopAt(x, y);
            return !top || (top->Kind() != TControlKind::Panel && !TakesPress(top));
        };
        const auto at = [&](int x, int y) { return ground(x, y) ? none : TExpect{}; };
        std::vector<TPoint> points;
        for (int by = 0; by < form_.ClientHeight; by += Margin_Block)
            for (int bx = 0; bx < form_.ClientWidth; bx += Margin_Block) {
                std::optional<TPoint> first;
                for (int fy = by; fy < by + Margin_Block && !first; ++fy)
                    for (int fx = bx; fx < bx + Margin_Block && !first; ++fx) {
                        if (!ground(fx, fy)) continue;
                        const int x = Device(fx), y = Device(fy);
                        // Passed over where Qt's rounding may take it onto a control.
                        if (TExpect e = ExpectAt(x, y, at); e.Kind != TExpect::Skip) first = TPoint{x, y, std::move(e)};
                    }
                if (first) points.push_back(std::move(*first));
            }
        const auto screen = [&](int x, int y) { return model.At(x, y); };
        long pressed = 0;
        for (size_t i = static_cast<size_t>(band_); i < points.size(); i += static_cast<size_t>(bands_)) {
            ++pressed;
            if (TControl* focused = form_.ActiveControl()) form_.FocusControl(focused);
            if (!holder_ && pressed % Margin_Typed == 0) {
                if (!TypeAfter(model, points[i], screen)) break;
                continue;
            }
            const bool dropped = form_.TypingDropped();
            PressChecked(model, points[i], "margin");
            // Held as the screen behind is: not even typing dropped.
            if (none.Kind == TExpect::Held && form_.TypingDropped() != dropped)
                Fail(std::string("press on the window's ground: under ") + holder_->Name + ", typing dropped",
                     Where(points[i].X, points[i].Y));
            if (holder_ && !HolderInPlace()) Reopen();
        }
        return pressed;
    }

    // The input a typing's press reaches, when the sweep types there: not a
    // unit cell, whose unit typed joins the unit list and opens its chooser
    // over the grid.
    const TControl* Typeable(const TExpect& e) const {
        if (e.Kind != TExpect::Input ||
            std::any_of(e.Targets.begin(), e.Targets.end(), [&](const TTarget& t) { return rules_.JoinsUnits(t.Control); }))
            return nullptr;
        return e.Targets.front().Control;
    }

    // Every edit's bare text, by the edit (not the key catchers, which
    // stand 0 wide).
    std::map<const TControl*, std::string> Texts() const {
        std::map<const TControl*, std::string> texts;
        for (const TControl* c : form_.AllControls())
            if (IsInput(c) && c->Kind() == TControlKind::Edit) texts[c] = Trimmed(static_cast<const TEdit*>(c)->Text());
        return texts;
    }

    // After a press that belongs to nothing: a digit typed and Return change
    // no store and no input's text, but for what the Return does as it would
    // have without the press: the field last left stored as it stands (a
    // blank one's default: the own company's years kept, its tax rate),
    // never with the digit.
    bool TypeNowhere(const TPoint& p) {
        std::vector<const TControl*> shown;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing() && !IsHolder(c)) shown.push_back(c);
        const TImages before = Snapshot(session_);
        const auto texts = Texts();
        const TControl* focused = form_.ActiveControl();
        const TAllowed own = stores_.For(focused);
        session_.Type(Typed);
        session_.Key(vk::Return);
        ++typed_;
        const auto typedIn = [](const std::string& was, const std::string& now) {
            return std::count(now.begin(), now.end(), Typed[0]) > std::count(was.begin(), was.end(), Typed[0]);
        };
        const std::string kind = "typing after a press on " + Pressed(Hit(p)) + ", which belongs to nothing: ";
        const std::string where = Where(p.X, p.Y) + ", the focus on " + NameOf(focused);
        for (const TChange& c : Changes(before, Snapshot(session_)))
            if (!own.Permits(c, before) || typedIn(c.Old, c.Now))
                Fail(kind + "a store changed", where + ": " + Describe(c));
        for (const auto& [edit, now] : Texts())
            if (const auto was = texts.find(edit);
                was != texts.end() && was->second != now && (edit != focused || typedIn(was->second, now)))
                Fail(kind + "an input's text changed", where + ": \"" + Cp932_ToUtf8(was->second) + "\" became \"" +
                                                           Cp932_ToUtf8(now) + "\" in " + edit->Name());
        std::vector<const TControl*> after;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing() && !IsHolder(c)) after.push_back(c);
        if (after == shown) return true;
        Fail(kind + "a panel opened", where);
        return false;
    }

    const TControl* Hit(const TPoint& p) const { return form_.ControlAt(Rounded(p.X)[0], Rounded(p.Y)[0]); }

    // The focused edit holds no blank fill that would refuse the next key
    // without a sign: text put into it shows bare, as its focus-in shows it,
    // so that a key typed at the caret goes in (a field filled to its width
    // and selected whole takes the key in its place).
    void CheckBare(const TPoint& p, const char* when) {
        const auto* edit = dynamic_cast<const TEdit*>(form_.ActiveControl());
        if (!edit || edit->Text().empty() || edit->SelLength() > 0) return;
        const std::string& t = edit->Text();
        const bool full = edit->MaxLength > 0 && static_cast<int>(t.size()) >= edit->MaxLength;
        if (full && (t.front() == ' ' || t.back() == ' '))
            Fail(std::string("typing: blank fill ") + when + " in " + edit->Name(),
                 Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(t) + "\" in " + edit->Name());
    }

    // A digit typed and Return, and what changed; false when a panel opened
    // over the state, whose presses then no longer read as the sweep reads them.
    bool TypeInto(const TPoint& p) {
        const TControl* input = form_.ActiveControl();
        const TAllowed allowed = stores_.For(input);
        std::vector<const TControl*> shown;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing() && !IsHolder(c)) shown.push_back(c);
        const TImages before = Snapshot(session_);
        std::string text;
        size_t room = SIZE_MAX;
        if (input->Kind() == TControlKind::Edit) {
            const auto* edit = static_cast<const TEdit*>(input);
            text = edit->Text();
            if (edit->MaxLength > 0)
                room = static_cast<size_t>(std::max(0, edit->MaxLength - static_cast<int>(text.size())));
        }
        session_.Type(Typed);
        ++typed_;
        if (input->Kind() == TControlKind::Edit && room >= std::strlen(Typed)) {
            const std::string now = static_cast<const TEdit*>(input)->Text();
            if (now.find(Typed) == std::string::npos || now.size() != text.size() + std::strlen(Typed))
                Fail("typing: the digit missing from " + input->Name(), Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(text) +
                                                                            "\" became \"" + Cp932_ToUtf8(now) +
                                                                            "\" in " + input->Name());
        }
        const int top = Denpyou_TopLine;
        session_.Key(vk::Return);
        // Behind a chooser that holds no lock, the Return stores what was
        // typed: the chooser's pick never replaces it in the description,
        // where a pick goes (where the grid did not move on under the cell;
        // a price's commit rounds a digit typed after its decimals away).
        if (holder_ && rules_.InGrid(input) && rules_.CellOf(input)->Column == GridColumn_Syousai &&
            room >= std::strlen(Typed) && Denpyou_TopLine == top &&
            static_cast<const TEdit*>(input)->Text().find(Typed) == std::string::npos)
            Fail(std::string("typing behind ") + holder_->Name + ": Return replaced what was typed",
                 Where(p.X, p.Y) + ": \"" + Cp932_ToUtf8(static_cast<const TEdit*>(input)->Text()) + "\" in " +
                     input->Name());
        CheckBare(p, "after Return");
        // In the grid a half page moved under the focused cell and back: it
        // shows the lines that come under it bare, room for the next key.
        if (const TControl* cell = form_.ActiveControl(); cell && rules_.InGrid(cell)) {
            session_.Key(vk::PageDown);
            CheckBare(p, "after PageDown");
            session_.Key(vk::PageUp);
            CheckBare(p, "after PageUp");
        }
        for (const TChange& c : Changes(before, Snapshot(session_)))
            if (!allowed.Permits(c, before)) {
                std::string kind = c.Image;
                if (c.Field >= 0) kind += " field " + std::to_string(c.Field);
                Fail("typing into " + input->Name() + " changed " + kind, Where(p.X, p.Y) + ": " + Describe(c));
            }
        std::vector<const TControl*> after;
        for (const TControl* c : form_.TopLevel())
            if (c->Showing() && !IsHolder(c)) after.push_back(c);
        if (after == shown) return true;
        Fail("typing into " + input->Name() + " opened a panel", Where(p.X, p.Y));
        return false;
    }

    THeadlessSession& session_;
    TForm& form_;
    QWidget& widget_;
    int step_;          // form pixels between the points pressed
    int typeStep_;      // ... and between those typed into
    int band_, bands_;  // the panel's rows swept: the band-th (from 0) of bands
    qreal ratio_;       // device pixels per logical pixel
    qreal scale_;       // device pixels per form pixel
    TScreenRules rules_;
    TStores stores_;
    long presses_ = 0, typed_ = 0, typedInputs_ = 0;
    const THolder* holder_ = nullptr;  // open over the state swept
    std::function<bool(int fx, int fy)> sparse_;  // where only every fourth point is pressed
    std::array<int, 5> pages_{};       // before the press checked
    TBox holderAt_{};                  // where the holder stood as the state was read
    std::vector<TPoint> typeable_;  // of the band: a point whose press reaches one input the sweep types into
    int failures_ = 0, total_ = 0;
    std::map<std::string, int> kinds_;
    std::vector<TPoint> elsewhere_;  // of the state: a point that reaches each input alone
    std::unordered_map<const TControl*, size_t> elsewhereOf_;
};

// ------------------------------------------------ what the sweep reaches

// Every edit the tables bind shows on a screen the sweep visits, and every
// edit a user can type into is bound by a table or is a cell of the
// editor's grid, so that the sweep knows where what is typed there goes.
class TReach {
public:
    explicit TReach(const TForm& form) : form_(form), rules_(form) {
        for (const TEditTable* table : Edit_Bound(form))
            for (int i = 0; i < static_cast<int>(table->Rows.size()); ++i)
                for (int r = 0; r < table->Family; ++r)
                    if (const TControl* c = form.Find(TEditCell{table, i, r}.Name());
                        c && c->Kind() == TControlKind::Edit && IsInput(c))
                        shown_[c] = false;
    }
    void MarkShowing() {
        for (auto& [c, shown] : shown_)
            if (c->Showing()) shown = true;
    }
    int Tell() const {
        int failures = 0;
        for (const TControl* c : form_.AllControls()) {
            if (c->Kind() != TControlKind::Edit || c->Width <= 0 || c->Height <= 0 || !c->Enabled()) continue;
            if (!shown_.count(c) && !rules_.InGrid(c)) {
                std::printf("outside %s\n", c->Name().c_str());
                ++failures;
            }
        }
        for (const auto& [c, shown] : shown_)
            if (!shown) {
                std::printf("unswept %s\n", c->Name().c_str());
                ++failures;
            }
        return failures;
    }

private:
    const TForm& form_;
    TScreenRules rules_;
    std::map<const TControl*, bool> shown_;
};

QWidget* ShownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) return w;
    return nullptr;
}

}  // namespace

int PressSweep(const std::string& menu, int step, int typeStep, int band, int bands, const std::string& state) {
    const THolder* holder = HolderNamed(state);
    if (!state.empty() && state != "screen" && state != "preview" && !holder) {
        std::printf("fail: no state %s\n", state.c_str());
        return 2;
    }
    THeadlessSession session;
    // A unit for the unit chooser to open on.
    const bool units = holder && holder->Panel == std::string("Panel_Tanni");
    if (!WriteData(session, units) || !session.Start()) return 2;
    // A document being typed, for the exit to ask.
    const bool exit = holder && holder->Panel == std::string("Panel_ExitChoose");
    if (exit && !session.Type("X")) return 2;
    const bool press = menu != "areas";
    const int only = press ? std::stoi(menu) : 0;
    int status = 3;
    QTimer::singleShot(0, [&] {
        QWidget* window = ShownWindow();
        if (!window) return QCoreApplication::exit(3);
        TSweep sweep(session, *window, step, typeStep, band, bands);
        TReach areas(*session.Form());
        int count = 0, shown = 0;
        const TScreen* const* screens = Screen_ByJob(count);
        for (int i = 0; i < count; ++i) {
            const TScreen& s = *screens[i];
            // A holder's state and the preview are found on the screen that
            // hosts them.
            const bool hosted = holder || state == "preview";
            const int host = holder ? holder->Job : Job_Denpyou;
            if (!s.Menu.No || (only && s.Menu.No != only) || (hosted && s.Job != host)) continue;
            if (!session.Click(Ui_RowName("Label_Job_", s.Menu.No)) || Job_Current != s.Job) {
                std::printf("fail: menu entry %d does not show its screen\n", s.Menu.No);
                return QCoreApplication::exit(1);
            }
            ++shown;
            const TControl* panel = session.Control(s.Panel);
            if (s.Job == Job_Denpyou && !exit) {
                // The stored document, the one before the new one F7 steps
                // back to from a header field.
                if (!session.Click("Edit_DenpKokyakuName_1") || !session.Key(vk::F7) || Denpyou_CurRec != 1) {
                    std::printf("fail: the stored document does not open\n");
                    return QCoreApplication::exit(1);
                }
            }
            areas.MarkShowing();
            if (holder) {
                sweep.SweepHeld(s.Menu.No, *holder, panel);
                continue;
            }
            if (press && state != "preview") sweep.Sweep(s.Menu.No, s.Job == Job_Denpyou ? "editor" : "screen", panel);
            if (s.Job == Job_Denpyou && state != "screen") {
                // The print preview over the editor, opened from a header field.
                session.Click("Edit_DenpKokyakuName_1");
                session.Key(vk::F3);
                const TControl* preview = session.Control("Panel_PrintView");
                if (!preview || !preview->Showing()) {
                    std::printf("fail: the preview does not open\n");
                    return QCoreApplication::exit(1);
                }
                areas.MarkShowing();
                if (press) sweep.Sweep(s.Menu.No, "preview", preview);
                session.Click("Label_PanelPrintView_F9");  // "F9 閉じる"
            }
        }
        if (only && !shown) std::printf("screen %d none\n", only);
        const int failures = press ? sweep.Failures() : areas.Tell();
        std::printf("sweep done\n");
        std::fflush(stdout);
        status = failures ? 1 : 0;
        QCoreApplication::exit(status);
    });
    Application_Run(*session.Form());
    return status;
}
