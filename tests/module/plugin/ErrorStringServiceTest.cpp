/*
 * Checks that an error code leads to the plug-in that owns it and to a readable message. The first
 * test goes through the general lookup in ErrorStrings, for codes of the module, codes of the host
 * and codes that nobody owns. The second asks the module's own service directly and compares its
 * answer with that lookup. The third raises codes through ErrorUtils together with a key and
 * parameters, and reads the finished text back from the global error state, which it clears at the
 * end.
 */
#include "host/base/ErrorUtils.h"
#include "host/commands/IDeletionGuard.h"
#include "host/om/HostIDs.h"
#include "host/om/InterfacePtr.h"
#include "host/services/ErrorStrings.h"
#include "host/services/IErrorStringService.h"
#include "host/services/IServiceLookup.h"
#include "host/services/ServiceIDs.h"
#include "module/interfaces/ids/PageModelErrorCodes.h"
#include "module/interfaces/ids/PageModelIDs.h"
#include "tests/support/AppFixture.h"

#include <cctype>
#include <set>

namespace {

class ErrorStringServiceTest : public AppTest { };

// Tells a finished message from an empty string or a bare key. "Page error." has 11 characters and
// just passes, while "CantSetPageSizeError" fails for want of a full stop and a space.
bool IsSentence(const std::string& text)
{
    // The length test comes first, since front() and back() may not be called on an empty string.
    // The cast is needed because isupper is undefined for negative char values.
    return text.size() > 10 && std::isupper(static_cast<unsigned char>(text.front())) && text.back() == '.'
        && text.find(' ') != std::string::npos;
}

TEST_F(ErrorStringServiceTest, TheModulesCodesHaveReadableMessages)
{
    const ErrorCode codes[] = {kCantExceedPubPageLimitError, kCantExceedSpreadPageLimitError,
        kCantDeleteLastSpreadError, kCantMoveItemsToSpreadError, kCantDeleteEveryPageError,
        kCantSetPageSizeError, kPageOrSpreadDeletePendingError};
    std::set<std::string> messages;
    for (ErrorCode code : codes) {
        EXPECT_EQ(ErrorStrings::FindOwner(code), kPageModelPluginID) << code;
        const VokString message = ErrorStrings::GetErrorString(code);
        EXPECT_TRUE(IsSentence(message.GetText())) << code << ": " << message.GetText();
        EXPECT_TRUE(IsSentence(ErrorStrings::GetErrorDescription(code).GetText())) << code;
        // The insertion reports false for a text already in the set, so two codes that share a
        // message fail here.
        EXPECT_TRUE(messages.insert(message.GetText()).second) << code;
    }
    // The host's own codes are the host's; codes nobody knows have no message.
    for (ErrorCode code :
        {kGenericFailure, kCommandNotCreatedError, kMessageRoundsExhaustedError, kDeletionBlockedError}) {
        EXPECT_EQ(ErrorStrings::FindOwner(code), kHostPluginID) << code;
        EXPECT_TRUE(IsSentence(ErrorStrings::GetErrorString(code).GetText())) << code;
    }
    for (ErrorCode code : {ErrorCode(0x500), ErrorCode(0x507), ErrorCode(0x771e)}) {
        EXPECT_EQ(ErrorStrings::FindOwner(code), kInvalidPlugin) << code;
        EXPECT_TRUE(ErrorStrings::GetErrorString(code).IsEmpty()) << code;
    }
}

TEST_F(ErrorStringServiceTest, TheServiceAnswersForThePlugInThatOwnsTheCodes)
{
    InterfacePtr<IServiceLookup> lookup(TheApp().GetSession());
    // The provider is picked by service and by class, so this is the module's own service, not
    // whichever one would answer first. The error string interface is then asked of that provider.
    InterfacePtr<ITarvServiceProvider> provider(
        lookup->QueryProviderByClass(kErrorStringService, kSpreadErrorStringServiceBoss));
    InterfacePtr<IErrorStringService> service(provider);
    ASSERT_TRUE(service);
    EXPECT_EQ(service->GetOwnerPlugin(), kPageModelPluginID);
    EXPECT_EQ(service->HasUserErrorString(kCantSetPageSizeError), kTrue);
    EXPECT_EQ(service->HasUserErrorDescription(kCantSetPageSizeError), kTrue);
    // The direct answer and the general lookup must give the same text, which ties this service to
    // the path used in the first test.
    EXPECT_EQ(service->GetUserErrorString(kCantSetPageSizeError),
        ErrorStrings::GetErrorString(kCantSetPageSizeError));
    // The first test finds a message for this code, but under the host as owner. The module's
    // service must therefore deny it and return an empty description.
    EXPECT_EQ(service->HasUserErrorString(kGenericFailure), kFalse);
    EXPECT_TRUE(service->GetUserErrorDescription(kGenericFailure).IsEmpty());
}

TEST_F(ErrorStringServiceTest, TheMessagesRaisedWithTheCodesTranslateWithTheirLimits)
{
    struct Case {
        ErrorCode code;
        const char* key;
        // The values go into the text in order: for the page size message, "1" fills the first
        // place and "15552" the second.
        std::vector<std::string> params;
        const char* text;
    };
    const Case cases[] = {
        {kCantExceedPubPageLimitError, "CantExceedPubPageLimit", {"9999"},
            "A document can have at most 9999 pages."},
        {kCantExceedSpreadPageLimitError, "CantExceedSpreadPageLimit", {"10"},
            "A spread can have at most 10 pages."},
        {kCantSetPageSizeError, "CantSetPageSizeError", {"1", "15552"},
            "A page's width and height must lie between 1 and 15552 points."},
    };
    for (const Case& c : cases) {
        const VokString key = VokString::Key(c.key);
        // Key and parameters are passed by address. Both are still alive when the text is read on
        // the next line.
        ErrorUtils::VokSetGlobalErrorCode(c.code, &key, &c.params);
        EXPECT_EQ(ErrorUtils::VokGetGlobalErrorString().GetText(), c.text);
    }
    // The error code is global, so it is cleared to keep the last case from being seen by whatever
    // runs next.
    ErrorUtils::VokClearGlobalErrorCode();
}

} // namespace
