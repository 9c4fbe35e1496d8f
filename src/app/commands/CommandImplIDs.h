#pragma once
// Implementations of the application's item commands, their data and the signal managers.

#include "host/base/IDs.h"

inline constexpr ImplementationID kDeleteItemsCmdImpl{0x20801};
inline constexpr ImplementationID kCompoundDeleteCmdImpl{0x20802};
inline constexpr ImplementationID kTransformBoundsCmdImpl{0x20803};
inline constexpr ImplementationID kResizeItemsCmdImpl{0x20804};
inline constexpr ImplementationID kParentItemsCmdImpl{0x20805};
inline constexpr ImplementationID kUnparentItemsCmdImpl{0x20806};
inline constexpr ImplementationID kSetGuideOwnerCmdImpl{0x20807};

inline constexpr ImplementationID kCommandListDataImpl{0x20810};
inline constexpr ImplementationID kBoundsCmdDataImpl{0x20811};
inline constexpr ImplementationID kResizeItemsCmdDataImpl{0x20812};
// Generic command data, until the host's shared generic data serve these bosses.

inline constexpr ImplementationID kSignalMgrImpl{0x20820};
inline constexpr ImplementationID kDocSignalDataImpl{0x20821};
inline constexpr ImplementationID kDocumentItemNotifierImpl{0x20822};

inline constexpr ImplementationID kLayoutControlImpl{0x20830};
inline constexpr ImplementationID kLayoutControlStateImpl{0x20831};
inline constexpr ImplementationID kViewCommandDataImpl{0x20832};
inline constexpr ImplementationID kViewScrollerImpl{0x20833};
inline constexpr ImplementationID kLayoutWindowUtilsImpl{0x20834};
inline constexpr ImplementationID kViewSubjectImpl{0x20835};
inline constexpr ImplementationID kResetViewStateCmdImpl{0x20836};
inline constexpr ImplementationID kScrollViewToItemCmdImpl{0x20837};
