/*
 * Declares which document signals wake which responder, then registers the bosses that create a
 * document and react to it. The two halves meet in the class IDs: a responder needs a signal
 * declaration and a boss entry under the same ID. kSpreadNewDocResponderBoss has its declaration
 * here but its boss in 87-setup. The table also adds one interface each to kDocBoss and
 * kUtilsBoss, which other tables extend too.
 */
#include "app/resources/AppClassIDs.h"
#include "app/resources/BossTables.h"
#include "app/resources/DocumentClassIDs.h"
#include "app/resources/SetupClassIDs.h"
#include "app/sections/SectionIDs.h"
#include "host/cmd/ICommand.h"
#include "host/document/INewDocOptions.h"
#include "host/document/IOverlapObserver.h"
#include "host/sections/ISectionCmdData.h"
#include "host/services/ITarvServiceProvider.h"
#include "host/signals/CResponder.h"
#include "host/signals/IResponder.h"
#include "host/signals/SignalIDs.h"
#include "host/utils/UtilsBoss.h"
#include "module/interfaces/ISpreadFacade.h"
#include "module/interfaces/ids/NewDocResponderIDs.h"
#include "module/interfaces/ids/SpreadFacadeIDs.h"

// The create-document command and the responders of new and opened documents. The created
// signal reaches its responders in the order they are declared here: page set-up, margins and
// columns, the first spread (its boss is in the set-up table), overlap.
namespace {

// The IDs must stay distinct, since a declaration and its table entry are matched by them. Their
// numbers do not set the running order: 0x10305 is declared fourth, ahead of 0x10304 in fifth
// place.
constexpr ClassID kPageSetupNewDocResponderBoss{0x10302};
constexpr ClassID kMarginsColumnsNewDocResponderBoss{0x10303};
constexpr ClassID kBindingLocOpenDocResponderBoss{0x10304};
// Overlap takes two bosses because creating and opening use different IResponder implementations,
// whereas the spread responder covers both signals with one boss.
constexpr ClassID kOverlapNewDocResponderBoss{0x10305};
constexpr ClassID kOverlapOpenDocResponderBoss{0x10306};

// The && chain fixes the order, as its operands are evaluated from left to right; initialisers
// spread over separate source files would have no fixed order among themselves. The chain also
// stops at the first false, so a failure in the second call would leave the last four undeclared.
// For the opened signal the declared order is spread, binding location, overlap.
const bool kDeclared = ResponderServices::Declare(
                           kPageSetupNewDocResponderBoss, {kDocumentCreatedSignal, kDocSetupWillChangeSignal})
    && ResponderServices::Declare(kMarginsColumnsNewDocResponderBoss, {kDocumentCreatedSignal})
    && ResponderServices::Declare(kSpreadNewDocResponderBoss, {kDocumentCreatedSignal, kDocumentOpenedSignal})
    && ResponderServices::Declare(kOverlapNewDocResponderBoss, {kDocumentCreatedSignal})
    && ResponderServices::Declare(kBindingLocOpenDocResponderBoss, {kDocumentOpenedSignal})
    && ResponderServices::Declare(kOverlapOpenDocResponderBoss, {kDocumentOpenedSignal});

} // namespace

QUIRE_BOSS_TABLE("84-newdoc",
    {
        {kCreateDocumentCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kCreateDocumentCmdImpl},
                {INewDocOptions::kIID, kNewDocOptionsImpl},
            }},
        {kPageSetupNewDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kPageSetupNewDocResponderImpl},
            }},
        {kMarginsColumnsNewDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kMarginsColumnsNewDocResponderImpl},
            }},
        {kBindingLocOpenDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kBindingLocOpenDocResponderImpl},
            }},
        {kOverlapNewDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kOverlapNewDocResponderImpl},
            }},
        {kOverlapOpenDocResponderBoss, kInvalidClass,
            {
                {ITarvServiceProvider::kIID, kResponderServiceProviderImpl},
                {IResponder::kIID, kOverlapOpenDocResponderImpl},
            }},
        {kDocBoss, kInvalidClass, {{IID_IOVERLAPOBSERVER, kOverlapObserverImpl}}},
        {kChangeSectionCmdBoss, kInvalidClass,
            {
                {ICommand::kIID, kChangeSectionCmdImpl},
                {ISectionCmdData::kIID, kSectionCmdDataImpl},
            }},
        {kUtilsBoss, kInvalidClass, {{Facade::ISpreadFacade::kIID, kSpreadFacadeImpl}}},
    });
