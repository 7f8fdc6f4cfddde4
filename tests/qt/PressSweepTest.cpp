// A press anywhere on a screen reaches the input it belongs to, or none,
// and what is typed after it goes into that input's field alone, or
// nowhere: every screen of the job menu and the preview pressed
// through the real window at every second form pixel, and typed into at a
// coarser grid, and the window's own ground around them (its margins, the
// band under the bar) at every fourth, each band of a state's cases its
// share (tests/qt/child/PressSweep.h), at a scale of 1 and at the
// fractional scale the window fits to on a 1920 x 1080 screen at the
// desktop's 1.5, each on an X server of the test's own. Each case sweeps a
// band of the screen's rows, so that a case stays short in the sanitizer
// build, where the editor's presses cost the most. The screens come from the
// registry and the inputs from the tables the window binds, so a new screen
// or table is swept as it stands; the areas test checks that every bound
// edit shows on some screen the sweep visits.
#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <QRegularExpression>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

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

// Pressed at every second form pixel, typed into at every sixteenth; each
// case a band of a state's rows (the editor's presses, each leaving a cell
// that works the document out again, are the slowest, the more so at a
// fractional scale, where a point may reach two form pixels).
constexpr int Sweep_Step = 2;
constexpr int Sweep_TypeStep = 16;

// A case: a state of the window at a scale, in its band-th of bands.
struct TSweepCase {
    TSweepScale Scale;
    int Menu;           // the screen's menu entry; 0 for the states the child finds itself
    const char* State;  // "screen", "preview", or a holder (tests/qt/child/PressSweep.cpp: Holders)
    int Band, Bands;
};

void PrintTo(const TSweepCase& c, std::ostream* os) { *os << c.Scale.Name << " " << c.Menu << " " << c.State; }

// Every menu entry's screen, the preview over the editor, and each chooser
// and the exit question over the screens that host them, with what stays
// live under each (Holders in the child).
std::vector<TSweepCase> Cases() {
    struct TState {
        const char* State;
        int PlainBands, FittedBands;
    };
    constexpr TState holders[] = {
        {"customer", 3, 3},    {"product", 3, 3},       {"category-editor", 3, 3}, {"category-products", 3, 3},
        {"unit-editor", 3, 3}, {"unit-products", 3, 3}, {"exit-editor", 3, 3},     {"exit-products", 3, 3},
    };
    std::vector<TSweepCase> cases;
    for (const TSweepScale& scale : Sweep_Scales) {
        const bool fitted = std::string(scale.Name) == "Fitted";
        const auto add = [&](int menu, const char* state, int bands) {
            for (int band = 1; band <= bands; ++band) cases.push_back({scale, menu, state, band, bands});
        };
        for (int menu = 1; menu <= Menu_Entries; ++menu) add(menu, "screen", fitted ? 9 : 8);
        add(0, "preview", 3);
        for (const TState& h : holders) add(0, h.State, fitted ? h.FittedBands : h.PlainBands);
    }
    return cases;
}

class PressSweepTest : public ::testing::TestWithParam<TSweepCase> {};

TEST_P(PressSweepTest, PressesLandWhereTheyBelongAndTypingStaysInTheirField) {
    TestApp();
    if (Xvfb().isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    const TSweepCase& c = GetParam();
    const TSweepRun run = RunChild(c.Scale, {QString::number(c.Menu), QString::number(Sweep_Step),
                                             QString::number(Sweep_TypeStep), QString("%1/%2").arg(c.Band).arg(c.Bands),
                                             c.State});
    const QString said = run.Lines.join('\n');
    ASSERT_TRUE(run.Lines.contains("sweep done")) << said.toStdString();
    if (said.contains(QRegularExpression(R"(^screen \d+ none$)", QRegularExpression::MultilineOption)))
        GTEST_SKIP() << "menu entry " << c.Menu << " holds no screen";
    EXPECT_TRUE(run.Ended && run.Status == 0) << said.toStdString();
    int states = 0;
    for (const QString& line : run.Lines) {
        const QRegularExpressionMatch m =
            QRegularExpression(R"(^screen \d+ \S+ rows \S+ points (\d+) margins (\d+) .* failures (\d+)$)").match(line);
        if (!m.hasMatch()) continue;
        ++states;
        // A band pressed nowhere, on the screen or on the window's own
        // ground around it, would prove nothing.
        EXPECT_GT(m.captured(1).toInt(), 0) << line.toStdString();
        EXPECT_GT(m.captured(2).toInt(), 0) << line.toStdString();
        EXPECT_EQ(m.captured(3).toInt(), 0) << line.toStdString();
    }
    EXPECT_GT(states, 0) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, PressSweepTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<TSweepCase>& info) {
                             const TSweepCase& c = info.param;
                             std::string state = c.State;
                             std::replace(state.begin(), state.end(), '-', '_');
                             return std::string(c.Scale.Name) + "_" + (c.Menu ? "Menu" + std::to_string(c.Menu) : state) +
                                    "_Band" + std::to_string(c.Band) + "of" + std::to_string(c.Bands);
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
