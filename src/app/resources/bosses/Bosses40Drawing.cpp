#include "app/resources/BossTables.h"
#include "host/drawing/DrawEvents.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IDrawSurface.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IRecordingPort.h"
#include "host/drawing/IScreenPort.h"
#include "host/drawing/IViewInvalidator.h"
#include "host/drawing/PathOutline.h"

QUIRE_BOSS_TABLE("40-drawing",
    {
        {kDrawManagerBoss, kInvalidClass,
            {
                {IDrawManager::kIID, kDrawManagerImpl},
                {IDrawEventDispatcher::kIID, kDrawEventDispatcherImpl},
            }},
        {kDrawSurfaceBoss, kInvalidClass,
            {
                {IDrawSurface::kIID, kDrawSurfaceImpl},
                {IViewInvalidator::kIID, kViewInvalidatorImpl},
            }},
        {kRecordingPortBoss, kInvalidClass,
            {
                {IGraphicsPort::kIID, kRecordingPortImpl},
                {IGraphicsState::kIID, kPortGraphicsStateImpl},
                {IDrawOptions::kIID, kDrawOptionsImpl},
                {IRecordingPort::kIID, kRecordingPortRecordImpl},
            }},
        {kPathOutlineWriterBoss, kInvalidClass,
            {
                {IPathOutlineWriter::kIID, kPathOutlineWriterImpl},
            }},
        {kRecordingScreenPortBoss, kRecordingPortBoss,
            {
                {IScreenPort::kIID, kScreenPortImpl},
            }},
    });
