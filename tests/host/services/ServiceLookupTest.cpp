#include "host/om/IObjectModel.h"
#include "host/om/InterfacePtr.h"
#include "host/services/CServiceProvider.h"
#include "host/services/IServiceLookup.h"
#include "tests/support/AppFixture.h"

namespace {

constexpr ServiceID kFirstService{0x7f0301};
constexpr ServiceID kSecondService{0x7f0302};
constexpr ServiceID kLateService{0x7f0303};

constexpr ClassID kSharedBoss{0x7f0301};
constexpr ClassID kFreshDefaultBoss{0x7f0302};
constexpr ClassID kOtherVersionBoss{0x7f0303};
constexpr ClassID kLateBoss{0x7f0304};

/// A provider whose answers come from its traits.
template <class Traits> class TestProvider final : public CServiceProvider {
public:
    explicit TestProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("test"); }
    ServiceID GetProvidedServiceID() const override { return kFirstService; }
    bool16 IsDefaultProvider() const override { return Traits::kDefault; }
    bool16 IsSharedInstance() const override { return Traits::kShared; }
    bool16 HasMultipleIDs() const override { return Traits::kBoth; }
    void GetServiceIDs(std::vector<ServiceID>& out) const override
    {
        out.push_back(kFirstService);
        out.push_back(kSecondService);
    }
    int32 GetInterfaceVersion() const override { return Traits::kVersion; }
};

struct Shared {
    static constexpr bool16 kDefault = kFalse, kShared = kTrue, kBoth = kFalse;
    static constexpr int32 kVersion = kServiceProviderInterfaceVersion;
};
struct FreshDefault {
    static constexpr bool16 kDefault = kTrue, kShared = kFalse, kBoth = kTrue;
    static constexpr int32 kVersion = kServiceProviderInterfaceVersion;
};
struct OtherVersion {
    static constexpr bool16 kDefault = kTrue, kShared = kTrue, kBoth = kFalse;
    static constexpr int32 kVersion = kServiceProviderInterfaceVersion - 1;
};

/// Serves kLateService only.
class LateProvider final : public CServiceProvider {
public:
    explicit LateProvider(Boss* boss)
        : CServiceProvider(boss)
    {
    }
    void GetProviderName(VokString& out) const override { out = VokString("late"); }
    ServiceID GetProvidedServiceID() const override { return kLateService; }
};

template <class T> void Define(ClassID cls, ImplementationID impl)
{
    TheObjectModel().AddImplementation(kInvalidPlugin, impl, &CreateInPlace<T>, &DestroyInPlace<T>,
        &SizeOfImplementation<T>, nullptr, nullptr, nullptr);
    const BossEntry entries[] = {{ITarvServiceProvider::kIID, impl}};
    TheObjectModel().AddClass(cls, kInvalidClass, entries);
}

class ServiceLookupTest : public AppTest {
protected:
    static void SetUpTestSuite()
    {
        Define<TestProvider<Shared>>(kSharedBoss, ImplementationID{0x7f0301});
        Define<TestProvider<FreshDefault>>(kFreshDefaultBoss, ImplementationID{0x7f0302});
        Define<TestProvider<OtherVersion>>(kOtherVersionBoss, ImplementationID{0x7f0303});
        ServiceProviderClasses::Declare({kSharedBoss, kFreshDefaultBoss, kOtherVersionBoss});
    }

    static InterfacePtr<IServiceLookup> Lookup()
    {
        return InterfacePtr<IServiceLookup>(TheApp().GetSession());
    }
};

TEST_F(ServiceLookupTest, ProvidersComeInDeclaredOrderAndTheDefaultIsPreferred)
{
    InterfacePtr<IServiceLookup> lookup = Lookup();
    ASSERT_EQ(lookup->CountProviders(kFirstService), 2);
    InterfacePtr<ITarvServiceProvider> first(lookup->QueryProviderAt(kFirstService, 0));
    InterfacePtr<ITarvServiceProvider> second(lookup->QueryProviderAt(kFirstService, 1));
    EXPECT_EQ(GetClass(first.get()), kSharedBoss);
    EXPECT_EQ(GetClass(second.get()), kFreshDefaultBoss);
    EXPECT_FALSE(lookup->QueryProviderAt(kFirstService, 2));
    EXPECT_FALSE(lookup->QueryProviderAt(kFirstService, -1));

    // Only the provider with several IDs serves the second service.
    ASSERT_EQ(lookup->CountProviders(kSecondService), 1);
    EXPECT_FALSE(lookup->QueryProviderByClass(kSecondService, kSharedBoss));
    InterfacePtr<ITarvServiceProvider> byClass(
        lookup->QueryProviderByClass(kSecondService, kFreshDefaultBoss));
    EXPECT_EQ(GetClass(byClass.get()), kFreshDefaultBoss);

    InterfacePtr<ITarvServiceProvider> preferred(lookup->QueryDefaultProvider(kFirstService));
    EXPECT_EQ(GetClass(preferred.get()), kFreshDefaultBoss);
    EXPECT_FALSE(lookup->QueryDefaultProvider(ServiceID{0x7f03ff}));
}

TEST_F(ServiceLookupTest, ASharedProviderIsOneBossAndAnotherIsNewForEachQuery)
{
    InterfacePtr<IServiceLookup> lookup = Lookup();
    InterfacePtr<ITarvServiceProvider> a(lookup->QueryProviderByClass(kFirstService, kSharedBoss));
    InterfacePtr<ITarvServiceProvider> b(lookup->QueryProviderByClass(kFirstService, kSharedBoss));
    EXPECT_EQ(a.get(), b.get());
    InterfacePtr<ITarvServiceProvider> c(lookup->QueryProviderByClass(kFirstService, kFreshDefaultBoss));
    InterfacePtr<ITarvServiceProvider> d(lookup->QueryProviderByClass(kFirstService, kFreshDefaultBoss));
    ASSERT_TRUE(c && d);
    EXPECT_NE(GetBoss(c.get()), GetBoss(d.get()));
}

TEST_F(ServiceLookupTest, TheProvidersOfAServiceAreTheOnesWithTheInterfaceAskedFor)
{
    const std::vector<InterfacePtr<ITarvServiceProvider>> providers
        = QueryServiceProviders<ITarvServiceProvider>(kFirstService);
    ASSERT_EQ(providers.size(), 2u);
    EXPECT_EQ(GetClass(providers[0].get()), kSharedBoss);
    EXPECT_EQ(GetClass(providers[1].get()), kFreshDefaultBoss);
    // No provider has the lookup's own interface.
    EXPECT_TRUE(QueryServiceProviders<IVokUnknown>(kFirstService, IServiceLookup::kIID).empty());
}

TEST_F(ServiceLookupTest, AProviderThatCannotBeMadeYetIsFoundOnceItCan)
{
    InterfacePtr<IServiceLookup> lookup = Lookup();
    const ImplementationID lateImpl{0x7f0304};
    const BossEntry entries[] = {{ITarvServiceProvider::kIID, lateImpl}};
    TheObjectModel().AddClass(kLateBoss, kInvalidClass, entries);
    ServiceProviderClasses::Declare({kLateBoss});
    EXPECT_EQ(lookup->CountProviders(kLateService), 0);

    TheObjectModel().AddImplementation(kInvalidPlugin, lateImpl, &CreateInPlace<LateProvider>,
        &DestroyInPlace<LateProvider>, &SizeOfImplementation<LateProvider>, nullptr, nullptr, nullptr);
    EXPECT_EQ(lookup->CountProviders(kLateService), 1);
}

} // namespace
