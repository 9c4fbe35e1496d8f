/*
 * Registers two object classes, a file port and a screen port that inherits its interfaces and
 * adds IScreenPort, so either answers the IGraphicsPort that CairoFile asks for.
 */
#include "adapters/cairo/CairoIDs.h"
#include "app/resources/BossTables.h"
#include "host/drawing/DrawingIDs.h"
#include "host/drawing/IDrawOptions.h"
#include "host/drawing/IGraphicsState.h"
#include "host/drawing/IScreenPort.h"

QUIRE_BOSS_TABLE("45-cairo",
    {
        {kCairoPortBoss, kInvalidClass,
            {
                {IGraphicsPort::kIID, kCairoPortImpl},
                {IGraphicsState::kIID, kPortGraphicsStateImpl},
                {IDrawOptions::kIID, kDrawOptionsImpl},
            }},
        {kCairoScreenPortBoss, kCairoPortBoss, {{IScreenPort::kIID, kScreenPortImpl}}},
    });
