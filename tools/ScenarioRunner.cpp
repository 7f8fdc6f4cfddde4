// The scenario runner's parser and executor. Every command is one row of
// Commands below: its words, its usage, what it needs of the program and its
// handler. A new command is a new row and a handler.
#include "tools/ScenarioRunner.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/Controls.h"
#include "platform/Cp932.h"
#include "platform/File.h"
#include "platform/FileFault.h"
#include "tools/Headless.h"
#include "tools/ScenarioBlocks.h"

namespace {

// A line that cannot run as written; reported as a failure, with the
// command's usage when the words themselves are wrong.
struct TScriptError {
    std::string Message;
    bool ShowUsage;
};

// This is thrown from deep inside a handler's argument reading; RunScript catches it and appends
// the command's usage.
[[noreturn]] void Error(const std::string& message) { throw TScriptError{message, true}; }
// The words are right but name something the program does not have.
[[noreturn]] void Wrong(const std::string& message) { throw TScriptError{message, false}; }

// ------------------------------------------------------------ showing values

// Bytes (CP932) as the script would write them: a quoted UTF-8 text with
// \n, \" and \\, and \xHH for bytes that are no text.
std::string Show(const std::string& cp932) {
    std::string s = "\"";
    char hex[8];
    for (size_t i = 0; i < cp932.size();) {
        const unsigned char c = static_cast<unsigned char>(cp932[i]);
        if (c == '"' || c == '\\') {
            s += '\\';
            s += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            s += "\\n";
            ++i;
        } else if (c >= 0x20 && c < 0x7F) {
            s += static_cast<char>(c);
            ++i;
        } else {
            // A lead byte takes its trail byte along when one follows, so a two-byte character is
            // converted whole. A lead byte at the very end stands alone.
            const size_t n = Cp932_IsLead(c) && i + 1 < cp932.size() ? 2 : 1;
            const std::string utf8 = c < 0x80 ? std::string() : Cp932_ToUtf8(cp932.substr(i, n));
            // Bytes below 0x80 that reach here are control bytes and get no conversion. When
            // conversion gives nothing, or the three-byte sequence searched for, each byte is
            // shown on its own, e.g. a lone 0x01 as \x01.
            if (!utf8.empty() && utf8.find("\xEF\xBF\xBD") == std::string::npos) {
                s += utf8;
            } else {
                for (size_t k = 0; k < n; ++k) {
                    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(cp932[i + k]));
                    s += hex;
                }
            }
            i += n;
        }
    }
    return s + "\"";
}

// Bytes are shown as a hex line is written: "AB" gives "hex 41 42".
std::string ShowHex(const std::string& bytes) {
    std::string s = "hex";
    char hex[4];
    for (unsigned char c : bytes) {
        std::snprintf(hex, sizeof hex, " %02X", c);
        s += hex;
    }
    return s;
}

// Numbers from 10 up also show their hex form, so 255 gives "255 (0xFF)"; anything below 10 stays
// plain.
std::string ShowNumber(long long n) {
    if (n < 10) return std::to_string(n);
    char hex[24];
    std::snprintf(hex, sizeof hex, " (0x%llX)", n);
    return std::to_string(n) + hex;
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }

// "got X", with the first differing byte when both are texts of some length.
std::string GotText(const std::string& want, const std::string& got, bool asHex = false) {
    std::string s = "got " + (asHex ? ShowHex(got) : Show(got));
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    // The position is only added when one side exceeds 8 bytes. For example, want "ABCDEFGHIJ"
    // against got "ABCXEFGHIJ" adds "first difference at byte 3; 10 bytes, expected 10".
    if (want.size() > 8 || got.size() > 8)
        s += " (first difference at byte " + std::to_string(i) + "; " + std::to_string(got.size()) +
             " bytes, expected " + std::to_string(want.size()) + ")";
    return s;
}

// -------------------------------------------------------------- arguments

// The rest of a command line, taken word by word by the handlers.
class TArgs {
public:
    // The reader starts at pos and keeps a reference to line, which must outlive it.
    TArgs(const std::string& line, size_t pos) : s_(line), pos_(pos) {}

    bool AtEnd() {
        SkipBlanks();
        return pos_ >= s_.size();
    }
    bool NextIsQuoted() { return !AtEnd() && s_[pos_] == '"'; }
    // The next blank-delimited word as it stands (quotes and all), or "".
    std::string Peek() {
        // Peek restores the position, so a handler can choose a form by the next word and then
        // read that word properly.
        const size_t keep = pos_;
        std::string w = Bare();
        pos_ = keep;
        return w;
    }
    std::string Bare() {
        SkipBlanks();
        const size_t start = pos_;
        while (pos_ < s_.size() && s_[pos_] != ' ' && s_[pos_] != '\t') ++pos_;
        return s_.substr(start, pos_ - start);
    }

    // A blank-delimited word, or a quoted text.
    std::string Word(const char* what) {
        // A missing word is an error naming what was wanted, e.g. "missing NAME".
        if (AtEnd()) Error(std::string("missing ") + what);
        // A word starting with a quote is read as a quoted text, so a NAME or PATH may hold blanks
        // when it is quoted.
        if (s_[pos_] == '"') return Quoted(what);
        return Bare();
    }
    void Keyword(const char* word) {
        // The word must match exactly; a quoted "at" counts too, since Word resolves quotes first.
        if (Word(word) != word) Error(std::string("expected ") + word);
    }

    // A text in double quotes, UTF-8 as written, escapes resolved.
    std::string Quoted(const char* what) {
        if (AtEnd()) Error(std::string("missing ") + what);
        if (s_[pos_] != '"') Error(std::string(what) + " must be in double quotes");
        std::string text;
        for (++pos_; pos_ < s_.size(); ++pos_) {
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                return text;
            }
            if (c != '\\') {
                text += c;
                continue;
            }
            // A backslash as the last character leaves the loop and falls into the
            // unterminated-text error.
            if (++pos_ >= s_.size()) break;
            switch (s_[pos_]) {
                case 'n': text += '\n'; break;
                case '"': text += '"'; break;
                case '\\': text += '\\'; break;
                default: Error(std::string("unknown escape \\") + s_[pos_] + " in " + what);
            }
        }
        Error(std::string("unterminated text in ") + what);
    }

    // The rest of the line without its trailing blanks.
    std::string Rest() {
        SkipBlanks();
        std::string r = s_.substr(pos_);
        // Rest consumes everything, so an End that follows it always passes.
        pos_ = s_.size();
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.pop_back();
        return r;
    }

    long long Number(const char* what) {
        const std::string w = Word(what);
        errno = 0;
        char* end = nullptr;
        // Base 0 also accepts hex written as "0xFF", and reads a leading 0 as octal. Trailing
        // characters or a value out of range make the word an error.
        const long long n = std::strtoll(w.c_str(), &end, 0);
        if (w.empty() || *end || errno) Error(std::string(what) + " is not a number: " + w);
        return n;
    }
    int Count() {
        // A missing COUNT means 1; a given one must lie from 1 to 100000.
        if (AtEnd()) return 1;
        const long long n = Number("COUNT");
        if (n < 1 || n > 100000) Error("COUNT must be 1 or more");
        return static_cast<int>(n);
    }
    bool YesNo(const char* what) {
        const std::string w = Word(what);
        if (w == "yes") return true;
        if (w == "no") return false;
        Error(std::string(what) + " must be yes or no");
    }
    // Hex bytes to the end of the line, blanks between them optional.
    std::string HexBytes() {
        std::string digits;
        // Blanks are dropped first, so "0a 1B" and "0a1B" both give the bytes 0x0A and 0x1B. An
        // odd digit count is refused.
        for (char c : Rest())
            if (c != ' ' && c != '\t') digits += c;
        if (digits.empty() || digits.size() % 2) Error("HEX needs whole bytes (two digits each)");
        std::string bytes;
        for (size_t i = 0; i < digits.size(); i += 2) {
            const std::string pair = digits.substr(i, 2);
            // (strtol alone would take "-1" or "+f" as well.)
            if (!std::isxdigit(static_cast<unsigned char>(pair[0])) ||
                !std::isxdigit(static_cast<unsigned char>(pair[1])))
                Error("not a hex byte: " + pair);
            const long v = std::strtol(pair.c_str(), nullptr, 16);
            bytes += static_cast<char>(v);
        }
        return bytes;
    }
    void End() {
        if (!AtEnd()) Error("unexpected \"" + Rest() + "\"");
    }

private:
    void SkipBlanks() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
    }
    const std::string& s_;
    size_t pos_;
};

// Script text (UTF-8) as the program's CP932.
std::string ToCp932(const std::string& utf8, const char* what) {
    bool refused = false;
    std::string cp932 = Cp932_FromUtf8(utf8, &refused);
    if (refused) Error(std::string(what) + " holds a character CP932 cannot hold");
    return cp932;
}

// ----------------------------------------------------------------- runner

struct TRun {
    THeadlessSession& Session;
    std::string SourceDir;
    size_t MessagesSeen = 0;  // message boxes already matched by expect message

    // An unknown control ends the line through Wrong, as something the program lacks, and not with
    // the usage.
    TControl* Control(const std::string& name) {
        TControl* c = Session.Control(name);
        if (!c) Wrong("no control named " + name);
        return c;
    }
    // A path of the program folder: a script touches nothing outside the
    // session's folder, whatever user runs it.
    std::string Inside(const std::string& path, const std::string& utf8) {
        // Holds resolves "." and "..", so "Data/../../x" is refused here even though it starts
        // inside the folder.
        if (!Session.Holds(path)) Wrong("the path " + utf8 + " lies outside the session's folder " + Session.Folder());
        return path;
    }
    // A path that file and mkdir write to: relative to the program folder, or
    // absolute (the session's places, {folder}/...).
    std::string Path(const std::string& utf8) { return Inside(ToCp932(utf8, "PATH"), utf8); }
    // A path that expect file and expect nofile look at: an absolute one is
    // the disk's own name, UTF-8 as the script writes it; any other is a
    // path of the program folder.
    std::string LookAt(const std::string& utf8) {
        // A path starting with '/' is taken as the host's own name and is not converted to CP932;
        // every other path is converted first. Either way it must lie in the session's folder.
        return !utf8.empty() && utf8[0] == '/' ? Inside(Platform_AsIs(utf8), utf8) : Path(utf8);
    }
};

// What a command needs of the program before it can run.
enum class TNeeds {
    Nothing,
    BeforeStart,  // setting up the program folder
    Window,       // started (the window can still be looked at after an exit)
    Input,        // started and still running
};

// nullopt: done (or the expectation held); otherwise what was found instead.
using TResult = std::optional<std::string>;
using THandler = TResult (*)(TRun&, TArgs&);

struct TCommand {
    const char* Name;   // "start", or "expect WORD"
    const char* Usage;  // shown when the line cannot be read
    TNeeds Needs;
    // Only rows with this set count towards Passed and towards the check that a script expects
    // something.
    bool Expectation;   // counted in the summary
    THandler Run;
};

// ------------------------------------------------------------ set-up

TResult Today(TRun& run, TArgs& args) {
    const std::string date = args.Word("YYYY-MM-DD"), time = args.Word("HH:MM:SS");
    TDateTime t;
    char tail;
    // The trailing %c matches only when something follows, so exactly 3 conversions means nothing
    // extra: "2025-04-01x" gives 4 and is refused. Days run from 1 to 31 whatever the month.
    if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &t.Year, &t.Month, &t.Day, &tail) != 3 || t.Month < 1 ||
        t.Month > 12 || t.Day < 1 || t.Day > 31)
        Error("not a date: " + date);
    if (std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &t.Hour, &t.Minute, &t.Second, &tail) != 3 || t.Hour > 23 ||
        t.Minute > 59 || t.Second > 59 || t.Hour < 0 || t.Minute < 0 || t.Second < 0)
        Error("not a time: " + time);
    run.Session.SetToday(t);
    return {};
}

TResult File(TRun& run, TArgs& args) {
    const std::string path = run.Path(args.Word("PATH"));
    std::string form = args.Word("hex, text, copy or at");
    std::optional<std::int64_t> at;
    // The optional "at OFFSET" comes between the path and the form word.
    if (form == "at") {
        const long long offset = args.Number("OFFSET");
        if (offset < 0) Error("OFFSET must not be negative");
        at = offset;
        form = args.Word("hex, text or copy");
    }
    std::string bytes;
    if (form == "hex") {
        bytes = args.HexBytes();
    } else if (form == "text") {
        bytes = ToCp932(args.Quoted("TEXT"), "TEXT");
    } else if (form == "copy") {
        std::string source = args.Word("SOURCE");
        // Backslashes become slashes, and a relative SOURCE is taken from the script's own folder.
        // For example, "in\a.bin" with SourceDir "/s/" opens "/s/in/a.bin".
        for (char& c : source)
            if (c == '\\') c = '/';
        if (source.empty() || source[0] != '/') source = run.SourceDir + source;
        // The line is checked to its end before the source is opened, so a malformed line opens
        // nothing.
        args.End();
        // Block by block: a source may be far larger than memory allows.
        std::ifstream in(source, std::ios::binary);
        if (!in) Wrong("cannot read " + source);
        if (!run.Session.CopyFile(path, in, at)) Wrong("cannot write the file");
        return {};
    } else {
        Error("expected hex, text or copy");
    }
    args.End();
    if (!run.Session.WriteFile(path, bytes, at)) Wrong("cannot write the file");
    return {};
}

TResult MakeFolder(TRun& run, TArgs& args) {
    const std::string path = run.Path(args.Word("PATH"));
    args.End();
    if (!run.Session.CreateFolder(path)) Wrong("cannot make the folder");
    return {};
}

TResult NoData(TRun& run, TArgs&) {
    run.Session.RemoveDataFolder();
    return {};
}

// A disk that fills up: every write to the program folder's files comes up
// short once N more bytes have been written, counted from this line, and
// fails after that. A script that fills the disk under a step of its own
// says so after start, so that its N holds nothing of what start-up writes
// (which grows with every data file the program gains).
TResult DiskFull(TRun&, TArgs& args) {
    args.Keyword("after");
    const long long n = args.Number("N");
    if (n < 0) Error("N must not be negative");
    args.End();
    FileFault_DiskFull(n);
    return {};
}

// One planned failure of a file read, counted from now.
TResult ReadFail(TRun&, TArgs& args) {
    long long nth = 1;
    if (!args.AtEnd()) nth = args.Number("NTH");
    // NTH defaults to 1, the next read, and is kept within 1 to 1000000 before the cast to int.
    if (nth < 1 || nth > 1000000) Error("NTH counts from 1");
    args.End();
    FileFault_Plan(TFileOp::Read, static_cast<int>(nth));
    return {};
}

TResult DiskOk(TRun&, TArgs& args) {
    args.End();
    FileFault_Reset();
    return {};
}

// A removable volume's name: one folder's name, media/NAME in the program
// folder.
std::string VolumeName(TArgs& args) {
    const std::string name = args.Word("NAME");
    args.End();
    // NAME becomes one folder under media, so "", ".", ".." and any name holding '/' are refused.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos)
        Error("NAME is one folder's name");
    return name;
}

TResult Mount(TRun& run, TArgs& args) {
    run.Session.Mount(VolumeName(args));
    return {};
}

TResult Unmount(TRun& run, TArgs& args) {
    const std::string name = VolumeName(args);
    if (!run.Session.Unmount(name)) Wrong(name + " is not mounted");
    return {};
}

// The recording printer's physical offsets, in dots.
TResult PrinterOffsets(TRun& run, TArgs& args) {
    const long long x = args.Number("X"), y = args.Number("Y");
    args.End();
    if (x < 0 || y < 0 || x > 1000 || y > 1000) Error("offsets run from 0 to 1000 dots");
    run.Session.RecordingPrinter().SetOffsets(static_cast<int>(x), static_cast<int>(y));
    return {};
}

TResult PrinterFail(TRun& run, TArgs& args) {
    args.End();
    run.Session.RecordingPrinter().FailNextJob();
    return {};
}

// Start's false result (already started, or ended during start-up) is not reported. NotReady
// already refuses a second start, and an exit shows in later expect exit lines.
TResult Start(TRun& run, TArgs&) {
    run.Session.Start();
    return {};
}

// ------------------------------------------------------------ input

struct TKeyName {
    const char* Name;
    Word Key;
};
// Names are matched exactly as written, case included; Shift is the only modifier the key command
// knows.
constexpr TKeyName Keys[] = {
    {"Return", vk::Return}, {"Escape", vk::Escape},     {"Tab", vk::Tab},     {"Up", vk::Up},
    {"Down", vk::Down},     {"Left", vk::Left},         {"Right", vk::Right}, {"Home", vk::Home},
    {"End", vk::End},       {"PageUp", vk::PageUp},     {"PageDown", vk::PageDown},
    {"Space", vk::Space},   {"Backspace", vk::Back},    {"Delete", vk::Delete},
    {"F1", vk::F1},         {"F2", vk::F2},             {"F3", vk::F3},       {"F4", vk::F4},
    {"F5", vk::F5},         {"F6", vk::F6},             {"F7", vk::F7},       {"F8", vk::F8},
    {"F9", vk::F9},
};

TResult Key(TRun& run, TArgs& args) {
    std::string name = args.Word("KEY");
    TShiftState shift;
    // Only a leading "Shift+" is taken: "Shift+Tab" gives Tab with Shift.
    if (name.rfind("Shift+", 0) == 0) {
        shift.Shift = true;
        name.erase(0, 6);
    }
    const TKeyName* key = nullptr;
    for (const auto& k : Keys)
        if (name == k.Name) key = &k;
    if (!key) Error("unknown key " + name);
    const int count = args.Count();
    args.End();
    // The delivery's own result is dropped; an exit during the input shows in later lines.
    run.Session.Key(key->Key, shift, count);
    return {};
}

TResult Type(TRun& run, TArgs& args) {
    // Unquoted text is the rest of the line, inner blanks kept. Quoting also keeps leading and
    // trailing blanks and allows escapes.
    const std::string text = args.NextIsQuoted() ? args.Quoted("TEXT") : args.Rest();
    if (text.empty()) Error("missing TEXT");
    args.End();
    run.Session.Type(ToCp932(text, "TEXT"));
    return {};
}

// click, press and release share the look-up of the control.
template <bool (THeadlessSession::*Action)(const std::string&)>
TResult Mouse(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    args.End();
    // The control is looked up first, so an unknown name fails through Wrong before any input is
    // delivered.
    run.Control(name);
    (run.Session.*Action)(name);
    return {};
}

// click NAME, or click at X Y: a point of the window, whatever shows there.
TResult Click(TRun& run, TArgs& args) {
    // The next word decides the form: "at" means a point of the window, and anything else is a
    // control name.
    if (args.Peek() != "at") return Mouse<&THeadlessSession::Click>(run, args);
    args.Keyword("at");
    const long long x = args.Number("X"), y = args.Number("Y");
    args.End();
    if (x < 0 || y < 0 || x >= 1024 || y >= 768) Error("X Y must lie in the window");
    run.Session.ClickAt(static_cast<int>(x), static_cast<int>(y));
    return {};
}

TResult Wheel(TRun& run, TArgs& args) {
    const std::string way = args.Word("up or down");
    if (way != "up" && way != "down") Error("the wheel turns up or down");
    const int count = args.Count();
    args.End();
    run.Session.Wheel(way == "up" ? count : -count);
    return {};
}

// ------------------------------------------------------------ expectations

TResult ExpectFocus(TRun& run, TArgs& args) {
    const std::string want = args.Word("NAME");
    args.End();
    // "none" asks for no focus at all. Any other name must be a control, so a mistyped name fails
    // as such instead of as a mismatch.
    if (want != "none") run.Control(want);
    const std::string got = run.Session.FocusedName();
    if (got == (want == "none" ? std::string() : want)) return {};
    return "got " + (got.empty() ? std::string("none") : got);
}

TResult ExpectText(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const std::string want = ToCp932(args.Quoted("TEXT"), "TEXT");
    args.End();
    run.Control(name);
    const auto got = run.Session.TextOf(name);
    // A control without text, such as a shape, fails the line through Wrong and not as a mismatch.
    if (!got) Wrong(name + " has no text");
    if (*got == want) return {};
    return GotText(want, *got);
}

// What the control shows when the expectation failed, naming the parent
// that hides or disables it when its own flag is on.
std::string GotState(TControl* c, bool (TControl::*flag)() const, const char* what) {
    // Reports the first reason found: the control's own flag off, or else the nearest parent with
    // it off. With every flag on, the result is plain "got yes".
    if (!(c->*flag)()) return "got no";
    for (TControl* p = c->Parent(); p; p = p->Parent())
        if (!(p->*flag)()) return "got no (its parent " + p->Name() + " is not " + what + ")";
    return "got yes";
}

TResult ExpectVisible(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const bool want = args.YesNo("yes or no");
    args.End();
    TControl* c = run.Control(name);
    if (c->Showing() == want) return {};
    return GotState(c, &TControl::Visible, "visible");
}

TResult ExpectEnabled(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const bool want = args.YesNo("yes or no");
    args.End();
    TControl* c = run.Control(name);
    // EffectivelyEnabled is compared, and a mismatch is explained through the Enabled flags of the
    // control and its parents.
    if (c->EffectivelyEnabled() == want) return {};
    return GotState(c, &TControl::Enabled, "enabled");
}

TResult ExpectColor(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const long long want = args.Number("N");
    args.End();
    TControl* c = run.Control(name);
    const auto* shape = dynamic_cast<TShape*>(c);
    // A shape's colour is its brush colour; any other control's colour is its Color.
    const TColor got = shape ? shape->Brush.Color : c->Color;
    if (got == want) return {};
    return "got " + ShowNumber(got);
}

TResult ExpectFontColor(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const long long want = args.Number("N");
    args.End();
    const TColor got = run.Control(name)->Font.Color;
    if (got == want) return {};
    return "got " + ShowNumber(got);
}

TResult ExpectPen(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const long long color = args.Number("COLOR"), width = args.Number("WIDTH");
    args.End();
    const auto* shape = dynamic_cast<TShape*>(run.Control(name));
    if (!shape) Wrong(name + " is not a shape");
    if (shape->Pen.Color == color && shape->Pen.Width == width) return {};
    return "got " + ShowNumber(shape->Pen.Color) + " width " + std::to_string(shape->Pen.Width);
}

// The bounds relative to the parent, as the program set them.
TResult ExpectBounds(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const long long left = args.Number("LEFT"), top = args.Number("TOP"), width = args.Number("WIDTH"),
                    height = args.Number("HEIGHT");
    args.End();
    const TControl* c = run.Control(name);
    if (c->Left == left && c->Top == top && c->Width == width && c->Height == height) return {};
    return "got " + std::to_string(c->Left) + " " + std::to_string(c->Top) + " " + std::to_string(c->Width) + " " +
           std::to_string(c->Height);
}

TResult ExpectChecked(TRun& run, TArgs& args) {
    const std::string name = args.Word("NAME");
    const bool want = args.YesNo("yes or no");
    args.End();
    TControl* c = run.Control(name);
    bool got;
    // Only check boxes and radio buttons have a checked state here; any other control is an error
    // in the script.
    if (auto* box = dynamic_cast<TCheckBox*>(c)) got = box->Checked();
    else if (auto* radio = dynamic_cast<TRadioButton*>(c)) got = radio->Checked();
    else Wrong(name + " is neither a check box nor a radio button");
    if (got == want) return {};
    return std::string("got ") + YesNo(got);
}

const char* const NoFile = "the file does not exist";

TResult ExpectFile(TRun& run, TArgs& args) {
    const std::string path = run.LookAt(args.Word("PATH"));
    // The second word picks the form: size compares the length, and at compares bytes from an
    // offset.
    const std::string form = args.Word("size or at");
    if (form == "size") {
        const long long want = args.Number("N");
        args.End();
        const auto size = run.Session.FileSize(path);
        // A missing file is a failed expectation, not a script error.
        if (!size) return NoFile;
        if (*size == want) return {};
        return "got " + std::to_string(*size);
    }
    if (form != "at") Error("expected size or at");
    const long long offset = args.Number("OFFSET");
    if (offset < 0) Error("OFFSET must not be negative");
    const bool hex = args.Peek() == "hex";
    std::string want;
    if (hex) {
        args.Keyword("hex");
        want = args.HexBytes();
    } else {
        want = ToCp932(args.Quoted("TEXT"), "TEXT");
    }
    args.End();
    const auto size = run.Session.FileSize(path);
    // FileSize is asked first so that the size is known for the short-file message. The read asks
    // only for as many bytes as expected, so a large data file is not read whole.
    const auto got = size ? run.Session.ReadFileAt(path, offset, static_cast<std::int64_t>(want.size()))
                          : std::nullopt;
    if (!got) return NoFile;
    // When the file ends before offset + length, ReadFileAt gives fewer bytes, and the size is
    // reported instead of a mismatch. For example, 10 bytes expected at 95 of a 100-byte file
    // gives "the file holds only 100 bytes".
    if (offset + static_cast<long long>(want.size()) > *size)
        return "the file holds only " + std::to_string(*size) + " bytes";
    if (*got == want) return {};
    return GotText(want, *got, hex);
}

TResult ExpectNoFile(TRun& run, TArgs& args) {
    const std::string path = run.LookAt(args.Word("PATH"));
    args.End();
    if (!run.Session.FileExists(path)) return {};
    const auto bytes = run.Session.ReadFile(path);
    // The byte count is shown when the path can be read as a file; otherwise the message only says
    // that something exists there.
    return bytes ? "the file exists (" + std::to_string(bytes->size()) + " bytes)" : std::string("it exists");
}

TResult ExpectExit(TRun& run, TArgs& args) {
    const bool none = args.Peek() == "none";
    long long want = 0;
    if (none) args.Keyword("none");
    else want = args.Number("STATUS");
    args.End();
    const THeadlessSession& s = run.Session;
    // With none, the expectation holds only while the program runs; any exit, whatever its status,
    // fails it.
    if (!s.Exited()) return none ? TResult() : TResult("got none (the program is still running)");
    const int got = s.ExitStatus();
    // Statuses are compared in their low 8 bits. App_Exit's -1 matches "expect exit 255", and on
    // failure the message shows both forms, "got -1, that is 255".
    if (!none && (got & 0xFF) == (want & 0xFF)) return {};
    return "got " + std::to_string(got) + (got < 0 ? ", that is " + std::to_string(got & 0xFF) : std::string());
}

// The last print job when it was printed to its end; otherwise why not.
const TPrintJob* LastPrinted(TRun& run, std::string& why) {
    const TPrintJob* job = run.Session.RecordingPrinter().LastJob();
    // Only the last job counts, and only when it finished.
    if (!job) why = "got nothing printed";
    else if (!job->Finished) why = "the last print job did not finish";
    return job && job->Finished ? job : nullptr;
}

// Where the texts of a page that are not the one expected stand: the same
// text elsewhere, else whatever stands at the point.
std::string GotPrintedText(const TPrintedPage& page, const std::string& want, int x, int y) {
    std::string found;
    for (const TPrintedText& t : page.Texts)
        if (t.Text == want) found += (found.empty() ? "" : ", ") + std::to_string(t.X) + " " + std::to_string(t.Y);
    if (!found.empty()) return "the text stands at " + found;
    for (const TPrintedText& t : page.Texts)
        if (t.X == x && t.Y == y) return GotText(want, t.Text) + " there";
    return "no such text on the page (it holds " + std::to_string(page.Texts.size()) + " text-outs)";
}

TResult ExpectPrinted(TRun& run, TArgs& args) {
    const std::string form = args.Word("nothing, pages or page");
    std::string why;
    // nothing looks at every job, finished or not, while pages and page look only at the last
    // finished one.
    if (form == "nothing") {
        args.End();
        const auto& jobs = run.Session.RecordingPrinter().Jobs();
        if (jobs.empty()) return {};
        return "got " + std::to_string(jobs.size()) + " print job(s), the last with " +
               std::to_string(jobs.back().Pages.size()) + " page(s)";
    }
    if (form == "pages") {
        const long long want = args.Number("N");
        args.End();
        const TPrintJob* job = LastPrinted(run, why);
        if (!job) return why;
        if (static_cast<long long>(job->Pages.size()) == want) return {};
        return "got " + std::to_string(job->Pages.size());
    }
    if (form != "page") Error("expected nothing, pages or page");
    const long long page = args.Number("P");
    args.Keyword("text");
    const std::string want = ToCp932(args.Quoted("TEXT"), "TEXT");
    args.Keyword("at");
    const long long x = args.Number("X"), y = args.Number("Y");
    args.End();
    // The page number is checked after the whole line is read, so a malformed line reports its
    // usage first.
    if (page < 1) Error("pages count from 1");
    const TPrintJob* job = LastPrinted(run, why);
    if (!job) return why;
    if (page > static_cast<long long>(job->Pages.size()))
        return "the last job has " + std::to_string(job->Pages.size()) + " page(s)";
    // P counts from 1, while pages are indexed from 0.
    const TPrintedPage& p = job->Pages[static_cast<size_t>(page - 1)];
    // Text, X and Y must all match one recorded text-out.
    for (const TPrintedText& t : p.Texts)
        if (t.Text == want && t.X == x && t.Y == y) return {};
    return GotPrintedText(p, want, static_cast<int>(x), static_cast<int>(y));
}

TResult ExpectMessage(TRun& run, TArgs& args) {
    const bool none = args.Peek() == "none";
    std::string want;
    if (none) args.Keyword("none");
    else want = ToCp932(args.Quoted("TEXT"), "TEXT");
    args.End();
    const auto& shown = run.Session.Messages();
    // MessagesSeen is a cursor: each expect message takes the next message box not yet matched, so
    // messages are expected in the order shown. none holds only when no message is left.
    if (run.MessagesSeen >= shown.size()) return none ? TResult() : TResult("got none");
    // The cursor moves on even when the check fails, none included, so one unexpected message
    // fails only one line.
    const std::string& got = shown[run.MessagesSeen++];
    if (!none && got == want) return {};
    // With none, the message found is shown as UTF-8 text; otherwise GotText compares it with the
    // one expected.
    return none ? "got \"" + Cp932_ToUtf8(got) + "\"" : GotText(want, got);
}

// ------------------------------------------------------------ the table

constexpr TCommand Commands[] = {
    {"today", "today YYYY-MM-DD HH:MM:SS", TNeeds::Nothing, false, Today},
    {"file",
     "file PATH hex HEX... | file PATH text \"...\" | file PATH copy SOURCE | file PATH at OFFSET hex|text|copy ...",
     TNeeds::Nothing, false, File},
    {"mkdir", "mkdir PATH", TNeeds::Nothing, false, MakeFolder},
    {"nodata", "nodata", TNeeds::BeforeStart, false, NoData},
    {"disk full", "disk full after N", TNeeds::Nothing, false, DiskFull},
    {"disk ok", "disk ok", TNeeds::Nothing, false, DiskOk},
    {"read fail", "read fail [NTH]", TNeeds::Nothing, false, ReadFail},
    {"mount", "mount NAME", TNeeds::Nothing, false, Mount},
    {"unmount", "unmount NAME", TNeeds::Nothing, false, Unmount},
    {"printer offsets", "printer offsets X Y", TNeeds::BeforeStart, false, PrinterOffsets},
    {"printer fail", "printer fail", TNeeds::BeforeStart, false, PrinterFail},
    {"start", "start", TNeeds::BeforeStart, false, Start},
    {"click", "click NAME | click at X Y", TNeeds::Input, false, Click},
    {"press", "press NAME", TNeeds::Input, false, Mouse<&THeadlessSession::Press>},
    {"release", "release NAME", TNeeds::Input, false, Mouse<&THeadlessSession::Release>},
    {"key", "key [Shift+]KEY [COUNT]", TNeeds::Input, false, Key},
    {"type", "type TEXT | type \"...\"", TNeeds::Input, false, Type},
    {"wheel", "wheel up|down [COUNT]", TNeeds::Input, false, Wheel},
    {"expect focus", "expect focus NAME|none", TNeeds::Window, true, ExpectFocus},
    {"expect text", "expect text NAME \"...\"", TNeeds::Window, true, ExpectText},
    {"expect visible", "expect visible NAME yes|no", TNeeds::Window, true, ExpectVisible},
    {"expect enabled", "expect enabled NAME yes|no", TNeeds::Window, true, ExpectEnabled},
    {"expect color", "expect color NAME N", TNeeds::Window, true, ExpectColor},
    {"expect fontcolor", "expect fontcolor NAME N", TNeeds::Window, true, ExpectFontColor},
    {"expect pen", "expect pen NAME COLOR WIDTH", TNeeds::Window, true, ExpectPen},
    {"expect checked", "expect checked NAME yes|no", TNeeds::Window, true, ExpectChecked},
    {"expect bounds", "expect bounds NAME LEFT TOP WIDTH HEIGHT", TNeeds::Window, true, ExpectBounds},
    {"expect file", "expect file PATH size N | expect file PATH at OFFSET \"...\" | ... at OFFSET hex HEX...",
     TNeeds::Nothing, true, ExpectFile},
    {"expect nofile", "expect nofile PATH", TNeeds::Nothing, true, ExpectNoFile},
    {"expect exit", "expect exit STATUS|none", TNeeds::Window, true, ExpectExit},
    {"expect printed",
     "expect printed nothing | expect printed pages N | expect printed page P text \"...\" at X Y",
     TNeeds::Nothing, true, ExpectPrinted},
    {"expect message", "expect message \"...\"|none", TNeeds::Window, true, ExpectMessage},
};

// A two-word name such as "expect text" or "disk full" is matched from the first two words, and a
// one-word name from the first alone. "click at 5 5" has no "click at" row, so it finds "click".
const TCommand* FindCommand(const std::string& first, const std::string& second) {
    for (const auto& c : Commands)
        if (first + " " + second == c.Name || first == c.Name) return &c;
    return nullptr;
}

// Why the program cannot take the command now, or "".
std::string NotReady(const TRun& run, TNeeds needs) {
    const THeadlessSession& s = run.Session;
    // Window commands still work after the program ends, so its last state can be checked. Input
    // commands need it running, and their message carries the exit status.
    switch (needs) {
        case TNeeds::Nothing:
            return "";
        case TNeeds::BeforeStart:
            return s.Started() ? "must come before start" : "";
        case TNeeds::Window:
            return s.Started() ? "" : "no window: start has not run";
        case TNeeds::Input:
            if (!s.Started()) return "no window: start has not run";
            if (s.Exited()) return "the program has ended (exit status " + std::to_string(s.ExitStatus()) + ")";
            return "";
    }
    return "";
}

// A script on its own must check something; one that a test mixes with its
// own code may leave the checks to the test (mustExpect false).
TScenarioResult RunScript(const std::string& script, const std::string& scriptName, const std::string& sourceDir,
                          THeadlessSession& session, std::ostream& out, bool mustExpect) {
    // SourceDir gets a trailing slash unless it is empty, so a relative copy source can be
    // appended to it directly.
    TRun run{session, sourceDir.empty() || sourceDir.back() == '/' ? sourceDir : sourceDir + "/"};
    TScenarioResult result;
    int expectations = 0;  // expect lines among the unrolled ones, run or not
    // Each failure is one line, "NAME:LINE: TEXT: WHAT", where TEXT is the line as unrolled, after
    // substitution.
    auto fail = [&](int number, const std::string& line, const std::string& what) {
        ++result.Failed;
        out << scriptName << ":" << number << ": " << line << ": " << what << "\n";
    };

    // The session's places, bound before the script's first line.
    const TScenarioNames places = {{"folder", {true, 0, Volume_WithoutSlash(session.Folder())}},
                                   {"media", {true, 0, session.RemovableBase()}}};
    // Every line is unrolled before any runs, so a block error, or an unrolling that is too long,
    // fails the script before start.
    for (const TScenarioLine& unrolled : Scenario_Unroll(script, places)) {
        const int number = unrolled.Number;
        const std::string& line = unrolled.Text;
        if (!unrolled.Error.empty()) {
            fail(number, line, unrolled.Error);
            continue;
        }
        TArgs words(line, 0);
        // The first two words decide the command; for a one-word command the second word is just
        // its first argument.
        const std::string w1 = words.Bare();
        const std::string w2 = words.Bare();
        const TCommand* command = FindCommand(w1, w2);
        if (!command) {
            // A line beginning with expect names its unknown expectation by the second word; any
            // other line names its first word.
            fail(number, line, w1 == "expect" ? "unknown expectation \"" + w2 + "\"" : "unknown command \"" + w1 + "\"");
            continue;
        }
        // The count is taken before the readiness check, so an expectation that cannot run still
        // meets the must-expect rule while failing on its own.
        if (command->Expectation) ++expectations;
        if (const std::string why = NotReady(run, command->Needs); !why.empty()) {
            fail(number, line, why);
            continue;
        }
        // A fresh reader skips one word, or two for a two-word command, so the handler starts at
        // its first argument.
        TArgs args(line, 0);
        args.Bare();
        if (std::string(command->Name).find(' ') != std::string::npos) args.Bare();
        try {
            const TResult failure = command->Run(run, args);
            if (failure) fail(number, line, *failure);
            else if (command->Expectation) ++result.Passed;
            // Lookups of missing controls are drained after every command, so each is charged to
            // the line that caused it, even when the command itself passed.
            for (const std::string& name : session.TakeLookupMisses())
                fail(number, line, "the program looked up \"" + Cp932_ToUtf8(name) + "\", a control that no table creates");
        } catch (const TScriptError& e) {
            // Malformed words get the usage appended; Wrong errors name what the program lacks and
            // come without it.
            fail(number, line, e.ShowUsage ? e.Message + " (usage: " + command->Usage + ")" : e.Message);
        } catch (const std::exception& e) {
            // Any other exception fails only this line, and the script goes on.
            fail(number, line, std::string("exception: ") + e.what());
        }
    }
    // A script that never started the program fails once more at the end, whatever its lines did.
    if (!session.Started()) {
        ++result.Failed;
        out << scriptName << ": the script never runs start\n";
    }
    // A script of only set-up and input fails here, since it would otherwise pass while checking
    // nothing.
    if (mustExpect && expectations == 0) {
        ++result.Failed;
        out << scriptName << ": the script expects nothing (no expect line once its blocks are unrolled)\n";
    }
    // The summary line comes last, after all the failure lines.
    out << result.Passed << " passed, " << result.Failed << " failed\n";
    return result;
}

}  // namespace

TScenarioResult Scenario_Run(const std::string& script, const std::string& scriptName,
                             const std::string& sourceDir, std::ostream& out) {
    // This overload uses a session of its own, removed with its folder on return, and requires at
    // least one expect line.
    THeadlessSession session;
    return RunScript(script, scriptName, sourceDir, session, out, true);
}

TScenarioResult Scenario_Run(const std::string& script, const std::string& scriptName,
                             const std::string& sourceDir, THeadlessSession& session, std::ostream& out) {
    // This overload uses the caller's session, so set-up before the script and checks after it are
    // the caller's. A script without expect lines is not failed for that.
    return RunScript(script, scriptName, sourceDir, session, out, false);
}
