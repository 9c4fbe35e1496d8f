/*
 * Drives a port through its drawing calls and reads back what it kept: the calls in order with
 * their arguments, and the path and graphics state at a paint or clip. The drawing, recording,
 * state and option interfaces are obtained from one object, so what is done through one shows in
 * another. Points are mapped by the matrix in force when they are added. Stroke and Clip end the
 * path, Fill leaves it standing, and saving or restoring state does not touch it.
 */
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/GraphicsData.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IRecordingPort.h"
#include "host/drawing/IScreenPort.h"
#include "host/drawing/PathOutline.h"
#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "tests/support/AppFixture.h"

#include <string>

namespace {

// The cast is unchecked, so the interface ID given to CreateObject and the type of the cast must
// name the same interface.
InterfacePtr<IGraphicsPort> MakePort(ClassID cls = kRecordingPortBoss)
{
    return InterfacePtr<IGraphicsPort>(static_cast<IGraphicsPort*>(CreateObject(cls, IGraphicsPort::kIID)));
}

// Puts a space before each name except the first, so a whole sequence compares as one string; an
// empty list gives an empty string.
std::string Ops(const std::vector<PortCall>& calls)
{
    std::string out;
    for (const PortCall& c : calls)
        out += std::string(out.empty() ? "" : " ") + PortOpName(c.op);
    return out;
}

using RecordingPortTest = AppTest;

// The page frame as a page draws it: paper filled inside a saved state, then the same outline
// stroked as a black hairline.
TEST_F(RecordingPortTest, RecordsCallsWithArgumentsStateAndPaintedPath)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    ASSERT_TRUE(port);
    InterfacePtr<IRecordingPort> record(port);
    ASSERT_TRUE(record);

    // The matrix has to come before the rectangle: {0, 0, 10, 20} then lands at {100, 50, 110,
    // 70}. Concatenated afterwards, it would leave the points where they were.
    port->ConcatMatrix(VokMatrix::Translation(100, 50));
    port->AddRectPath({0, 0, 10, 20});
    port->SaveState();
    port->SetRGBColor(1, 0.5, 0);
    port->Fill();
    port->RestoreState();
    port->SetGray(0);
    port->SetLineWidth(0);
    port->Stroke();

    const std::vector<PortCall>& calls = record->GetCalls();
    EXPECT_EQ(Ops(calls),
        "ConcatMatrix AddRectPath SaveState SetRGBColor Fill RestoreState SetGray SetLineWidth Stroke");
    // Arguments are recorded as the caller passed them, before the matrix; the path recorded with
    // a paint is in device coordinates.
    EXPECT_EQ(calls[1].args, (std::vector<VokReal>{0, 0, 10, 20}));
    // The fill painted the rectangle in device coordinates, in its own colour.
    EXPECT_EQ(calls[4].path.Bounds(), (VokRect{100, 50, 110, 70}));
    EXPECT_EQ(calls[4].state.color, (PortColor{1, 0.5, 0}));
    // The fill kept the path and RestoreState did not touch it: the stroke frames the same outline.
    EXPECT_EQ(calls[8].path.Bounds(), (VokRect{100, 50, 110, 70}));
    EXPECT_EQ(calls[8].path.CountSubpaths(), 1);
    // A gray is held as three equal colour components, so SetGray and SetRGBColor are compared in
    // the same form.
    EXPECT_EQ(calls[8].state.color, (PortColor{0, 0, 0}));
    EXPECT_EQ(calls[8].state.lineWidth, 0.0);
    // The stroke ended the path.
    EXPECT_TRUE(port->GetCurrentPath().IsEmpty());

    record->ClearCalls();
    EXPECT_TRUE(record->GetCalls().empty());
}

// A path built under one matrix is painted under another: points go to the device when added.
TEST_F(RecordingPortTest, PathSurvivesRestoreStateInDeviceCoordinates)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    port->NewPath();
    port->AddRectPath({0, 0, 100, 100});
    port->SaveState();
    // The left factor applies first: the curve's end at 20, 20 is scaled to 40, 40 and then moved
    // to 340, 40. The other order would give x = 640.
    port->ConcatMatrix(VokMatrix::Scale(2, 2) * VokMatrix::Translation(300, 0));
    port->MoveTo(0, 0);
    port->LineTo(10, 5);
    port->CurveTo(10, 10, 20, 10, 20, 20);
    port->ClosePath();
    port->RestoreState();

    const PortPath& path = port->GetCurrentPath();
    EXPECT_EQ(path.CountSubpaths(), 2);
    // The union of the square up to 100, 100 and the curved subpath, which reaches x = 340 but
    // just y = 40.
    EXPECT_EQ(path.Bounds(), (VokRect{0, 0, 340, 100}));
    EXPECT_TRUE(port->GetCurrentState().matrix.IsIdentity());
    port->LineTo(0, 50);
    EXPECT_EQ(path.CountSubpaths(), 2) << "closing leaves a current point, so a line goes on from it";
}

TEST_F(RecordingPortTest, RestoreStateBringsBackMatrixColourLineAndClip)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    // A second interface on the same object, so it reports what the calls through the port change.
    InterfacePtr<IGraphicsState> state(port);
    ASSERT_TRUE(state);
    port->SetGray(0.25);
    port->SetLineWidth(2);

    port->SaveState();
    port->ConcatMatrix(VokMatrix::Scale(3, 3));
    port->SetRGBColor(0, 0, 1);
    port->SetLineWidth(0);
    port->SetLineEndStyle(LineEndStyle::kRound);
    port->SetLineDash({4, 2}, 1);
    port->ClipToRect({0, 0, 10, 10});
    port->AddRectPath({5, 5, 20, 20});
    port->Clip();
    EXPECT_EQ(state->GetMatrix(), VokMatrix::Scale(3, 3));
    EXPECT_EQ(state->GetLineWidth(), 0.0);
    // Both clips are scaled by 3 and then intersected: {0, 0, 30, 30} with {15, 15, 60, 60} leaves
    // {15, 15, 30, 30}.
    EXPECT_EQ(port->GetCurrentState().clipBounds, (VokRect{15, 15, 30, 30}));
    EXPECT_TRUE(port->GetCurrentPath().IsEmpty()) << "a clip ends the path";

    port->RestoreState();
    EXPECT_TRUE(state->GetMatrix().IsIdentity());
    EXPECT_EQ(port->GetCurrentState().color, (PortColor{0.25, 0.25, 0.25}));
    EXPECT_EQ(state->GetLineWidth(), 2.0);
    // The butt end, the empty dash list and the missing clip were not set before the save; they
    // are the values a new port starts with.
    EXPECT_EQ(port->GetCurrentState().lineEnd, LineEndStyle::kButt);
    EXPECT_TRUE(port->GetCurrentState().dashes.empty());
    EXPECT_FALSE(port->GetCurrentState().clipBounds);

    // A restore without a save changes nothing.
    port->RestoreState();
    EXPECT_EQ(state->GetLineWidth(), 2.0);
}

TEST_F(RecordingPortTest, ClipsThatDoNotMeetLeaveNothingVisible)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    port->ClipToRect({0, 0, 10, 10});
    port->ClipToRect({20, 20, 30, 30});
    // Clip bounds that are absent mean no clip was set, while bounds that are present but empty
    // mean that nothing shows. Two rectangles that do not meet must give the second.
    ASSERT_TRUE(port->GetCurrentState().clipBounds);
    EXPECT_TRUE(port->GetCurrentState().clipBounds->IsEmpty());
}

TEST_F(RecordingPortTest, OptionsAnswerTheReadersDefaultUntilSet)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    InterfacePtr<IDrawOptions> options(port);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->GetOption(kOutputShownLayersOnlyOption, 1), 1);
    EXPECT_EQ(options->GetOption(kOutputShownLayersOnlyOption, 0), 0);
    // A stored 0 must win over the reader's default of 1, so being set cannot be judged by the
    // value being nonzero.
    options->SetOption(kOutputShownLayersOnlyOption, 0);
    EXPECT_EQ(options->GetOption(kOutputShownLayersOnlyOption, 1), 0);
    EXPECT_EQ(options->GetOption(kOutputPageGuidesOption, 0), 0) << "options are kept apart";
    options->ClearOption(kOutputShownLayersOnlyOption);
    EXPECT_EQ(options->GetOption(kOutputShownLayersOnlyOption, 1), 1);

    EXPECT_EQ(options->GetPageShadowsEnabled(), kTrue);
    options->SetPageShadowsEnabled(kFalse);
    EXPECT_EQ(options->GetPageShadowsEnabled(), kFalse);
}

TEST_F(RecordingPortTest, OnlyTheScreenPortAnswersIScreenPort)
{
    InterfacePtr<IGraphicsPort> output = MakePort(kRecordingPortBoss);
    InterfacePtr<IGraphicsPort> screen = MakePort(kRecordingScreenPortBoss);
    EXPECT_FALSE(InterfacePtr<IScreenPort>(output));
    EXPECT_TRUE(InterfacePtr<IScreenPort>(screen));
    EXPECT_TRUE(InterfacePtr<IRecordingPort>(screen));

    // The port and its companion interfaces are gathered from the port alone, which leaves the
    // view null.
    const GraphicsData gd = GraphicsDataForPort(screen.get());
    EXPECT_EQ(gd.port, screen.get());
    EXPECT_TRUE(gd.graphicsState);
    EXPECT_TRUE(gd.drawOptions);
    EXPECT_FALSE(gd.view);
}

// Lines kept out of frames: the spread's bounds and the frames' outlines, clipped even-odd.
TEST_F(RecordingPortTest, OutlinesWrittenBetweenBeginAndEndJoinThePortsPath)
{
    InterfacePtr<IGraphicsPort> port = MakePort();
    InterfacePtr<IRecordingPort> record(port);
    InterfacePtr<IPathOutlineWriter> writer(
        static_cast<IPathOutlineWriter*>(CreateObject(kPathOutlineWriterBoss, IPathOutlineWriter::kIID)));
    ASSERT_TRUE(writer);

    // The order is anchor, left direction, right direction: the curve arrives by way of 25, 0 and
    // leaves by way of 35, 5.
    const PathPoint smooth{{30, 0}, {25, 0}, {35, 5}, PathPointType::kSmooth};
    // The closing false marks the path as open, so it gets no run back to its start and no
    // ClosePath.
    const ItemPath open{{PathPoint::Line({20, 0}), smooth, PathPoint::Line({40, 10})}, false};
    const ItemPathList frames{RectanglePath({10, 10, 20, 20}), open};

    GPortOutlineInfo info(port.get());
    writer->WritePaths(frames, &info);
    EXPECT_TRUE(record->GetCalls().empty()) << "nothing before BeginPath";

    // A leftover that BeginPath must discard with its NewPath. It lies inside the larger
    // rectangle, so the bounds would not betray it; the subpath count would be 4 instead of 3.
    port->AddRectPath({0, 0, 5, 5});
    info.BeginPath();
    port->AddRectPath({0, 0, 100, 100});
    writer->WritePaths(frames, &info);
    info.EndPath();
    // Even-odd is what cuts the frames out: the point 15, 15 is inside both the large rectangle
    // and the first frame, two crossings, and so falls outside the clip.
    port->ClipEvenOdd();

    EXPECT_EQ(Ops(record->GetCalls()),
        "AddRectPath NewPath AddRectPath MoveTo LineTo LineTo LineTo LineTo ClosePath "
        "MoveTo CurveTo CurveTo ClipEvenOdd");
    const std::vector<PortCall>& calls = record->GetCalls();
    // A closed path runs back to its first point before it is closed.
    EXPECT_EQ(calls[7].args, (std::vector<VokReal>{10, 10}));
    // Into the smooth point: the line point's own anchor, then the smooth point's left direction.
    EXPECT_EQ(calls[10].args, (std::vector<VokReal>{20, 0, 25, 0, 30, 0}));
    // Out of it: its right direction, then the line point's anchor.
    EXPECT_EQ(calls[11].args, (std::vector<VokReal>{35, 5, 40, 10, 40, 10}));
    EXPECT_EQ(calls.back().path.CountSubpaths(), 3);
    EXPECT_EQ(calls.back().path.Bounds(), (VokRect{0, 0, 100, 100}));
}

} // namespace
