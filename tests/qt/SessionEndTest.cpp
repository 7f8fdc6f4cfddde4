// The desktop session ending with the program open, the program a process of
// its own (tests/qt/child/ProgramChild.cpp: a unit and a category changed,
// held in memory, the purge at exit ticked): SIGTERM, SIGHUP, the session
// manager's order to quit, and the display going away under it (an X server
// of the test's own, killed; skipped only where Xvfb is not installed).
// What lives in memory is in its files afterwards as the exit writes it;
// nothing else of the exit runs: the categories keep their order and the
// deleted document stays. The same ends while a restore's failure box is
// open, the restored files not yet read: nothing of memory is written. And
// the session manager's asking, answered in the window.
#include <gtest/gtest.h>

#include <signal.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "QtTestApp.h"
#include "platform/Cp932.h"
#include "platform/qt/SessionWatch.h"
#include "platform/qt/Window.h"
#include "tests/qt/ProgramChild.h"
#include "tools/Headless.h"

namespace {

enum class TEndBy { Terminate, HangUp, SessionManagerQuits, DisplayGone };

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The child started with args and ended as the parameter says.
class SessionEndTest : public ::testing::TestWithParam<TEndBy> {
protected:
    // The program folder goes whatever the test finds: the program cannot
    // remove it when it is ended from outside.
    ~SessionEndTest() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    void RunAndEnd(QStringList args) {
        TestApp();
        const TEndBy end = GetParam();
        std::map<QString, QString> env{{"QT_QPA_PLATFORM", "offscreen"}};
        std::unique_ptr<QProcess> xserver;
        if (end == TEndBy::DisplayGone) {
            const QString xvfb = QStandardPaths::findExecutable("Xvfb");
            if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
            xserver = Child_Start(xvfb, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
            const std::optional<QString> display = Child_ReadLine(*xserver);
            ASSERT_TRUE(display) << "the X server did not come up";
            env = {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":" + *display}, {"QT_IM_MODULE", ""},
                   {"SESSION_MANAGER", ""}};
        }
        if (end == TEndBy::SessionManagerQuits) args << "quit";
        std::unique_ptr<QProcess> program = ProgramChild_Start(args, env);
        const std::optional<QString> folderLine = Child_ReadLine(*program);
        ASSERT_TRUE(folderLine && folderLine->startsWith("folder ")) << folderLine.value_or("(nothing)").toStdString();
        folder = folderLine->mid(7).toStdString();
        ASSERT_EQ(Child_ReadLine(*program), QString("ready"));

        switch (end) {
            case TEndBy::Terminate: program->terminate(); break;
            case TEndBy::HangUp: ::kill(static_cast<pid_t>(program->processId()), SIGHUP); break;
            case TEndBy::SessionManagerQuits: break;
            case TEndBy::DisplayGone: xserver->kill(); break;
        }
        ASSERT_TRUE(program->waitForFinished(60000)) << "the program did not end";
        switch (end) {
            case TEndBy::Terminate:
            case TEndBy::HangUp:
                // Ended by the signal, as without the catch.
                EXPECT_EQ(program->exitStatus(), QProcess::CrashExit);
                EXPECT_EQ(program->exitCode(), end == TEndBy::Terminate ? SIGTERM : SIGHUP);
                break;
            case TEndBy::SessionManagerQuits:
                EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program->exitCode(), 255);
                break;
            case TEndBy::DisplayGone:
                EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
                EXPECT_EQ(program->exitCode(), 1);  // Qt's own end
                break;
        }
    }

    std::string folder;
};

TEST_P(SessionEndTest, WhatLivesInMemoryIsKeptAndNothingElseOfTheExitRuns) {
    RunAndEnd({"session"});
    if (HasFatalFailure() || IsSkipped()) return;
    const std::string units = Bytes(folder + "Data/Tanni.620");
    ASSERT_EQ(units.size(), 1000u);
    EXPECT_EQ(units.substr(0, 10), Cp932_FromUtf8("箱") + "       \n");
    const std::string categories = Bytes(folder + "Data/Hinsyu.620");
    ASSERT_EQ(categories.size(), 10000u);
    EXPECT_EQ(categories.substr(0, 5), " Beta");  // not sorted
    EXPECT_EQ(categories.substr(100, 6), " Alpha");
    // g++ 12 at -O3 reads this short string's copy as overlapping (-Wrestrict): a false alarm.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
    EXPECT_EQ(categories.substr(200, 5), " " + Cp932_FromUtf8("配線"));
#pragma GCC diagnostic pop
    const std::string documents = Bytes(folder + "Data/Denpyou.620");
    EXPECT_EQ(documents.size(), 46000u);  // not purged
    EXPECT_EQ(documents.substr(0, 1), "0");
}

// The same ends while the box of a restore whose set in Data could not be
// finished is open (its old files could not be removed): the screens have
// not read the restored files, and nothing of memory (the unit, the
// category, the last number) is written over them. The set's record stays
// for the next start.
TEST_P(SessionEndTest, NothingOfMemoryIsWrittenOverARestoreNotYetRead) {
    RunAndEnd({"session", "restore"});
    if (HasFatalFailure() || IsSkipped()) return;
    EXPECT_EQ(Bytes(folder + "usb/Tanni.625"), Bytes(folder + "Data/Tanni.620"));
    EXPECT_EQ(Bytes(folder + "Data/Tanni.620").find(Cp932_FromUtf8("箱")), std::string::npos);
    EXPECT_EQ(Bytes(folder + "Data/Hinsyu.620").find(Cp932_FromUtf8("配線")), std::string::npos);
    EXPECT_EQ(Bytes(folder + "Data/Denpyou.620").size(), 230000u);
    EXPECT_EQ(Bytes(folder + "Data/Jisya.620").substr(231, 10), "        10");
    EXPECT_TRUE(std::filesystem::exists(folder + "Data/FileSet.rec"));
}

INSTANTIATE_TEST_SUITE_P(Ends, SessionEndTest,
                         ::testing::Values(TEndBy::Terminate, TEndBy::HangUp, TEndBy::SessionManagerQuits,
                                           TEndBy::DisplayGone),
                         [](const ::testing::TestParamInfo<TEndBy>& info) {
                             switch (info.param) {
                                 case TEndBy::Terminate: return "Terminate";
                                 case TEndBy::HangUp: return "HangUp";
                                 case TEndBy::SessionManagerQuits: return "SessionManagerQuits";
                                 case TEndBy::DisplayGone: return "DisplayGone";
                             }
                             return "";
                         });

// The session manager's asking, with the window's own loop: typed work in
// the editor gets the exit's question, and the loop runs until the user
// answers it through the window ("いいえ": the end is refused, nothing
// written).
TEST(SessionCommit, TheLoopRunsUntilTheQuestionIsAnswered) {
    TestApp();
    THeadlessSession session;
    ASSERT_TRUE(session.Start());
    TQtWindow window(*session.Form());
    window.show();
    ASSERT_TRUE(session.Type(Cp932_FromUtf8("山田")) && session.Key(vk::Return));
    const std::optional<std::string> units = session.ReadFile("Data\\Tanni.620");
    bool shown = false;
    QTimer::singleShot(0, &window, [&] {
        shown = session.Control("Panel_ExitChoose")->Visible();
        QKeyEvent no(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");  // "いいえ" is selected
        QCoreApplication::sendEvent(&window, &no);
    });
    EXPECT_FALSE(Qt_CommitSession([] { return true; }));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(session.Control("Panel_ExitChoose")->Visible());
    EXPECT_EQ(session.FocusedName(), "Edit_DenpKokyakuName_2");
    EXPECT_EQ(session.ReadFile("Data\\Tanni.620"), units);
    EXPECT_FALSE(session.Exited());
}

}  // namespace
