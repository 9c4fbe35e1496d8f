/*
 * Each preference family gets its numbers here as typed inline constants, which many source files
 * can include while each stays a single object. A ClassID names a command boss or an announced
 * change, and an ImplementationID names a piece of a family: its application and document
 * variants, its command, the command's data. The two types are numbered apart, so 0x53d is both
 * the auto text frame command boss and the C ID of the guides. The usual family holds five
 * consecutive implementation numbers in the order C, session, document, command, command data, but
 * several depart from this, so look a number up rather than work it out from a neighbour.
 */
#pragma once
// IDs of the layout preference families: their command bosses and implementations.
// Interface IDs are the kIID of each interface.

#include "host/base/IDs.h"

// Command bosses.
inline constexpr ClassID kSetPageSetupPrefsCmdBoss{0x512};
// The class number 0x51a is also that of kPageSizeZeroPointChange, the change sent to the
// zero-point subscribers after a page size change. Renumbering one without the other would split
// what listeners now receive as a single class.
inline constexpr ClassID kSetZeroPointPrefCmdBoss{0x51a};
inline constexpr ClassID kSetZeroPointLockPrefCmdBoss{0x51b};
inline constexpr ClassID kSetMarginPrefsCmdBoss{0x51c};
inline constexpr ClassID kSetColumnPrefsCmdBoss{0x51d};
inline constexpr ClassID kSetPageLayoutPrefsCmdBoss{0x527};
inline constexpr ClassID kSetPasteboardPrefsCmdBoss{0x52c};
inline constexpr ClassID kSetGuidePrefsCmdBoss{0x518};
inline constexpr ClassID kSetGridPrefsCmdBoss{0x519};
inline constexpr ClassID kSetSnapToPrefsCmdBoss{0x51e};
inline constexpr ClassID kSetBaselineGridPrefsCmdBoss{0x51f};
inline constexpr ClassID kSetFrameEdgePrefsCmdBoss{0x539};
inline constexpr ClassID kSetAutoTextFramePrefsCmdBoss{0x53d};

// Page setup. The C... IDs are not registered: they are what the setters mark dirty with.
inline constexpr ImplementationID kDocSetupCmdDataImpl{0x521};
// Although it is not registered, this number is in use as a dirty mark, so it must not be given to
// another implementation.
inline constexpr ImplementationID kCPageSetupPrefsImpl{0x531};
inline constexpr ImplementationID kSessionPageSetupPrefsImpl{0x532};
inline constexpr ImplementationID kDocPageSetupPrefsImpl{0x533};
inline constexpr ImplementationID kSetPageSetupPrefsCmdImpl{0x534};
inline constexpr ImplementationID kFwdPageSetupPrefsImpl{0x5ee};

// Zero point.
inline constexpr ImplementationID kCZeroPointPrefsImpl{0x548};
inline constexpr ImplementationID kSessionZeroPointPrefsImpl{0x549};
inline constexpr ImplementationID kDocZeroPointPrefsImpl{0x54a};
inline constexpr ImplementationID kSetZeroPointPrefCmdImpl{0x54b};
// The lock has its own command, which puts six numbers in this family's run and moves the command
// data to 0x54d.
inline constexpr ImplementationID kSetZeroPointLockPrefCmdImpl{0x54c};
inline constexpr ImplementationID kZeroPointPrefsCmdDataImpl{0x54d};

// Margins.
inline constexpr ImplementationID kCMarginPrefsImpl{0x54e};
inline constexpr ImplementationID kSessionMarginPrefsImpl{0x54f};
inline constexpr ImplementationID kDocMarginPrefsImpl{0x550};
inline constexpr ImplementationID kSetMarginPrefsCmdImpl{0x551};
inline constexpr ImplementationID kMarginPrefsCmdDataImpl{0x552};
// The margins' run ends at 0x552 and the columns start at 0x553, so further margin implementations
// take numbers from elsewhere, here 0x5ef.
inline constexpr ImplementationID kFwdMarginPrefsImpl{0x5ef};
inline constexpr ImplementationID kStyleSessionMarginPrefsImpl{0x5fc};

// Columns.
inline constexpr ImplementationID kCColumnPrefsImpl{0x553};
inline constexpr ImplementationID kSessionColumnPrefsImpl{0x554};
inline constexpr ImplementationID kDocColumnPrefsImpl{0x555};
inline constexpr ImplementationID kSetColumnPrefsCmdImpl{0x556};
inline constexpr ImplementationID kColumnPrefsCmdDataImpl{0x557};
inline constexpr ImplementationID kFwdColumnPrefsImpl{0x5f0};
inline constexpr ImplementationID kStyleSessionColumnPrefsImpl{0x5fb};

// Page layout.
inline constexpr ImplementationID kCPageLayoutPrefsImpl{0x5a4};
inline constexpr ImplementationID kSessionPageLayoutPrefsImpl{0x5a5};
inline constexpr ImplementationID kDocPageLayoutPrefsImpl{0x5a6};
inline constexpr ImplementationID kSetPageLayoutPrefsCmdImpl{0x5a7};
inline constexpr ImplementationID kPageLayoutPrefsCmdDataImpl{0x5a8};

// Pasteboard.
inline constexpr ImplementationID kSetPasteboardPrefsCmdImpl{0x5cf};
// The order differs from the usual one: the command comes first at 0x5cf, then the session variant
// at 0x5d0, and the C ID only at 0x5d1.
inline constexpr ImplementationID kSessionPasteboardPrefsImpl{0x5d0};
inline constexpr ImplementationID kCPasteboardPrefsImpl{0x5d1};
inline constexpr ImplementationID kDocPasteboardPrefsImpl{0x5d2};
// It cannot follow the document variant directly, because 0x5d3 belongs to
// kDocPrefsScriptProviderImpl.
inline constexpr ImplementationID kPasteboardColorsDataImpl{0x5df};

// Guides.
inline constexpr ImplementationID kCGuidePrefsImpl{0x53d};
inline constexpr ImplementationID kSessionGuidePrefsImpl{0x53e};
inline constexpr ImplementationID kDocGuidePrefsImpl{0x53f};
inline constexpr ImplementationID kSetGuidePrefsCmdImpl{0x540};
inline constexpr ImplementationID kGuidePrefsCmdDataImpl{0x541};

// Document grid.
inline constexpr ImplementationID kCGridPrefsImpl{0x543};
inline constexpr ImplementationID kSessionGridPrefsImpl{0x544};
inline constexpr ImplementationID kDocGridPrefsImpl{0x545};
inline constexpr ImplementationID kSetGridPrefsCmdImpl{0x546};
inline constexpr ImplementationID kGridPrefsCmdDataImpl{0x547};

// Snap-to.
inline constexpr ImplementationID kCSnapToPrefsImpl{0x558};
inline constexpr ImplementationID kSessionSnapToPrefsImpl{0x559};
inline constexpr ImplementationID kDocSnapToPrefsImpl{0x55a};
inline constexpr ImplementationID kSetSnapToPrefsCmdImpl{0x55b};
inline constexpr ImplementationID kSnapToPrefsCmdDataImpl{0x55c};

// Baseline grid.
inline constexpr ImplementationID kCBaselineGridPrefsImpl{0x55d};
inline constexpr ImplementationID kSessionBaselineGridPrefsImpl{0x55e};
inline constexpr ImplementationID kDocBaselineGridPrefsImpl{0x55f};
inline constexpr ImplementationID kSetBaselineGridPrefsCmdImpl{0x560};
inline constexpr ImplementationID kBaselineGridPrefsCmdDataImpl{0x561};

// Transform panel: the application's variant only, marking itself dirty with its own ID.
inline constexpr ImplementationID kSessionTransformPanelPrefsImpl{0x570};
inline constexpr ImplementationID kSetTransformPanelPrefsCmdImpl{0x572};
inline constexpr ImplementationID kTransformPanelPrefsCmdDataImpl{0x574};
/// What the transform panel command announces, one change for each value it was given.
inline constexpr ClassID kTransformPanelCoordinateSpaceChange{0x5cd};
// The numbers skip 0x5cf after this one, so the six changes are not a continuous range and a
// listener has to compare them one by one. A command given a coordinate space and option 3
// announces 0x5cd and 0x5d2.
inline constexpr ClassID kTransformPanelDisplayModeChange{0x5ce};
inline constexpr ClassID kTransformPanelOption1Change{0x5d0};
inline constexpr ClassID kTransformPanelOption2Change{0x5d1};
inline constexpr ClassID kTransformPanelOption3Change{0x5d2};
inline constexpr ClassID kTransformPanelOption4Change{0x5d3};

// Frame edges.
inline constexpr ImplementationID kCFrameEdgePrefsImpl{0x591};
inline constexpr ImplementationID kSessionFrameEdgePrefsImpl{0x592};
inline constexpr ImplementationID kDocFrameEdgePrefsImpl{0x593};
inline constexpr ImplementationID kSetFrameEdgePrefsCmdImpl{0x594};
inline constexpr ImplementationID kFrameEdgePrefsCmdDataImpl{0x595};

// Auto text frame, and the forwarder of the workspace's show-layout-grid flag.
inline constexpr ImplementationID kCAutoTextFramePrefsImpl{0x59a};
inline constexpr ImplementationID kSessionAutoTextFramePrefsImpl{0x59b};
inline constexpr ImplementationID kDocAutoTextFramePrefsImpl{0x59c};
inline constexpr ImplementationID kSetAutoTextFramePrefsCmdImpl{0x59d};
inline constexpr ImplementationID kAutoTextFramePrefsCmdDataImpl{0x59e};
inline constexpr ImplementationID kFwdAutoTextFramePrefsImpl{0x5f1};
// The numbers on both sides are taken, 0x2222c by kPageSizeListImpl and 0x2222e by
// kSetPagesPerSpreadCmdImpl.
inline constexpr ImplementationID kFwdShowLayoutGridPrefsImpl{0x2222d};
