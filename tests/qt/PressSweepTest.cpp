// A press anywhere on a screen reaches the input it belongs to, or none,
// and what is typed after it goes into that input's field alone, or
// nowhere: every screen of the job menu and the preview pressed
// through the real window at every second form pixel, and typed into at a
// coarser grid (tests/qt/child/PressSweep.h), at a scale of 1 and at the
// fractional scale the window fits to on a 1920 x 1080 screen at the
// desktop's 1.5, each on an X server of the test's own. Each case sweeps a
// band of the screen's rows, so that a case stays short in the sanitizer
// build, where the editor's presses cost the most. The screens come from the
// registry and the inputs from the tables the window binds, so a new screen
// or table is swept as it stands; the areas test checks that every bound
// edit shows on some screen the sweep visits.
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

// Pressed at every second form pixel, typed into at every sixteenth; the
// screen's rows in six bands, a case each (the editor's presses, each leaving
// a cell that works the document out again, are the slowest).
constexpr int Sweep_Step = 2;
constexpr int Sweep_TypeStep = 16;
constexpr int Sweep_Bands = 6;

class PressSweepTest : public ::testing::TestWithParam<std::tuple<TSweepScale, int, int>> {};

TEST_P(PressSweepTest, PressesLandWhereTheRuleSaysAndTypingStaysInTheirField) {
    TestApp();
    if (Xvfb().isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    const auto& [scale, menu, band] = GetParam();
    const TSweepRun run =
        RunChild(scale, {QString::number(menu), QString::number(Sweep_Step), QString::number(Sweep_TypeStep),
                         QString("%1/%2").arg(band).arg(Sweep_Bands)});
    const QString said = run.Lines.join('\n');
    ASSERT_TRUE(run.Lines.contains("sweep done")) << said.toStdString();
    if (run.Lines.contains(QString("screen %1 none").arg(menu)))
        GTEST_SKIP() << "menu entry " << menu << " holds no screen";
    EXPECT_TRUE(run.Ended && run.Status == 0) << said.toStdString();
    int states = 0;
    for (const QString& line : run.Lines) {
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^screen \d+ \S+ rows \S+ points (\d+) .* failures (\d+)$)").match(line);
        if (!m.hasMatch()) continue;
        ++states;
        // A band pressed nowhere would prove nothing.
        EXPECT_GT(m.captured(1).toInt(), 0) << line.toStdString();
        EXPECT_EQ(m.captured(2).toInt(), 0) << line.toStdString();
    }
    EXPECT_GT(states, 0) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, PressSweepTest,
                         ::testing::Combine(::testing::ValuesIn(Sweep_Scales), ::testing::Range(1, Menu_Entries + 1),
                                            ::testing::Range(1, Sweep_Bands + 1)),
                         [](const ::testing::TestParamInfo<std::tuple<TSweepScale, int, int>>& info) {
                             return std::string(std::get<0>(info.param).Name) + "_Menu" +
                                    std::to_string(std::get<1>(info.param)) + "_Band" +
                                    std::to_string(std::get<2>(info.param));
                         });

// Every edit the tables bind shows on a screen the sweep visits, and every
// edit a user can type into is bound or a cell of the editor's grid.
TEST(PressSweep, EveryBoundEditShowsOnAScreenTheSweepVisits) {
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
