// A press anywhere in an input area lands in the nearest edit: every screen
// swept through the real window at every second device pixel
// (tests/qt/child/PressSweep.h), at a scale of 1 and at the fractional scale
// the window fits to on a 1920 x 1080 screen at the desktop's 1.5, each on an
// X server of the test's own. The areas come from the program's own tables,
// so a new screen is swept as it stands; the areas test checks that every
// area with edits shows on some screen, where the sweep reaches it.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <memory>
#include <ostream>
#include <string>

#include "QtTestApp.h"
#include "tests/qt/ProgramChild.h"
#include "tests/qt/XServer.h"
#include "ui/Menu.h"

namespace {

struct TSweepScale {
    const char* Name;
    const char* Screen;
    const char* Factor;  // QT_SCALE_FACTOR
};

void PrintTo(const TSweepScale& scale, std::ostream* os) { *os << scale.Name; }

constexpr TSweepScale Sweep_Scales[] = {
    {"Plain", "1280x1024", "1"},
    {"Fitted", "1920x1080", "1.5"},
};

// The child's whole output, and whether it ended with 0.
struct TSweepRun {
    QStringList Lines;
    bool Ended = false;
    int Status = -1;
};

TSweepRun RunChild(const TSweepScale& scale, const QStringList& args) {
    TXServer server;
    if (const std::string failed = server.Start(scale.Screen, 96, "Xft.dpi:\t96\n", {}); !failed.empty()) {
        ADD_FAILURE() << failed;
        return {};
    }
    const std::unique_ptr<QProcess> child =
        ProgramChild_Start(QStringList{"sweep"} + args, XServer_Env(server, {{"QT_SCALE_FACTOR", scale.Factor}}));
    TSweepRun run;
    while (const std::optional<QString> line = Child_ReadLine(*child, 280000)) run.Lines << *line;
    run.Ended = (child->state() == QProcess::NotRunning || child->waitForFinished(10000)) &&
                child->exitStatus() == QProcess::NormalExit;
    run.Status = child->exitCode();
    return run;
}

// Every second device pixel; the sanitizer build, several times slower, runs
// the same sweep over every fourth.
#ifdef __SANITIZE_ADDRESS__
constexpr int Sweep_Step = 4;
#else
constexpr int Sweep_Step = 2;
#endif

class PressSweepTest : public ::testing::TestWithParam<std::tuple<TSweepScale, int>> {};

TEST_P(PressSweepTest, EveryPressInAnInputAreaLandsInItsNearestEdit) {
    TestApp();
    if (Xvfb().isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    const auto& [scale, menu] = GetParam();
    const TSweepRun run = RunChild(scale, {QString::number(menu), QString::number(Sweep_Step)});
    const QString said = run.Lines.join('\n');
    ASSERT_TRUE(run.Lines.contains("sweep done")) << said.toStdString();
    if (run.Lines.contains(QString("screen %1 none").arg(menu))) GTEST_SKIP() << "menu entry " << menu << " holds no screen";
    EXPECT_TRUE(run.Ended && run.Status == 0) << said.toStdString();
    for (const QString& line : run.Lines) {
        const QRegularExpressionMatch m = QRegularExpression(R"(^screen \d+ points (\d+) .* failures (\d+)$)").match(line);
        if (m.hasMatch()) {
            EXPECT_EQ(m.captured(2).toInt(), 0) << line.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PressSweepTest,
    ::testing::Combine(::testing::ValuesIn(Sweep_Scales), ::testing::Range(1, Menu_Entries + 1)),
    [](const ::testing::TestParamInfo<std::tuple<TSweepScale, int>>& info) {
        return std::string(std::get<0>(info.param).Name) + "_Menu" + std::to_string(std::get<1>(info.param));
    });

// Every edit lies in an input area, and every area shows on a screen.
TEST(PressSweep, EveryInputAreaShowsOnAScreenTheSweepVisits) {
    TestApp();
    if (Xvfb().isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    const TSweepRun run = RunChild(Sweep_Scales[0], {"areas"});
    const QString said = run.Lines.join('\n');
    EXPECT_TRUE(run.Lines.contains("sweep done")) << said.toStdString();
    EXPECT_TRUE(run.Ended && run.Status == 0) << said.toStdString();
    EXPECT_FALSE(said.contains("unswept")) << said.toStdString();
    EXPECT_FALSE(said.contains("outside")) << said.toStdString();
}

}  // namespace
