/*
 * Builds the shared Japanese messages from a file path and shows them through
 * Application_ShowMessage; Message_CheckSaved uses Path_Taken and File_Exists to decide whether a
 * failed write stops the exit.
 */
#include "ui/Message.h"

#include <cstring>
#include <string>

#include "platform/Application.h"
#include "platform/File.h"

bool Message_CheckSaved(const char* path, bool written) {
    if (written || !Path_Taken(path)) return true;
    Message_NotSaved(path);
    return !File_Exists(path);
}

namespace {
// A system path named by its file name; a bare name stays whole.
std::string FileName(const char* path) {
    // Only a backslash splits, so "Data\Denpyou.620" gives "Denpyou.620" while "Data/x" stays
    // whole.
    const char* name = std::strrchr(path, '\\');
    return name ? name + 1 : path;
}
}  // namespace

std::string Message_NotSavedText(const char* path) { return FileName(path) + "を保存できませんでした。"; }

void Message_NotSaved(const char* path) { Application_ShowMessage(Message_NotSavedText(path)); }

std::string Message_NotReadText(const char* path) { return FileName(path) + "を読み込めませんでした。"; }

std::string Message_Names(const std::vector<std::string>& names) {
    std::string joined;
    // The separator is skipped while joined is still empty, so an empty list gives "" and
    // ["a","b"] gives "a、b".
    for (const std::string& name : names) joined += (joined.empty() ? "" : "、") + name;
    return joined;
}

void Message_NotRead(const char* path) { Application_ShowMessage(Message_NotReadText(path)); }

void Message_NothingToPrint() { Application_ShowMessage("印刷する明細がありません。"); }
