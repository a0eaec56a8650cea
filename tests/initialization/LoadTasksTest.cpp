#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "initialization/LoadBalanceTask.h"
#include "initialization/LoadShopDataTask.h"
#include "initialization/LoadStateTask.h"
#include "initialization/ServiceHolder.h"
#include "support/MemoryPreferencesStore.h"
#include "support/TempDir.h"
#include "utils/TimeUtils.h"

namespace hb {
namespace {

constexpr const char* TwoPlaces = R"({
  // two places are enough here
  "Places": {"p1": {"Price": 0, "IncomeAmount": 1, "IncomeTime": 1},
             "p2": {"Price": 10, "IncomeAmount": 5, "IncomeTime": 2}}
})";
constexpr const char* EmptyShop = R"({"Categories": {}, "Rewards": {}})";

class LoadTasksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ServiceHolder::Reset();
        ServiceHolder::Resources() = std::make_shared<TextResources>(dir.Path());
        ServiceHolder::Preferences() = store;
        ServiceHolder::Time() = std::make_shared<ManualTimeUtils>(5000);
    }
    void TearDown() override {
        ServiceHolder::Reset();
        DataReader::Reset();
    }

    void LoadAll() {
        LoadBalanceTask().Start();
        LoadStateTask().Start();
        LoadShopDataTask().Start();
    }

    testing::TempDir dir;
    std::shared_ptr<testing::MemoryPreferencesStore> store =
        std::make_shared<testing::MemoryPreferencesStore>();
};

TEST_F(LoadTasksTest, LoadTheDocumentsAndANewStateWithAPlaceRecordPerBalancePlace) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", EmptyShop);
    LoadBalanceTask balanceTask;
    balanceTask.Start();
    EXPECT_TRUE(balanceTask.IsDone());
    LoadStateTask().Start();
    LoadShopDataTask().Start();

    ASSERT_TRUE(ServiceHolder::Balance());
    EXPECT_EQ(ServiceHolder::Balance()->Places.at("p2").Price, 10);
    ASSERT_TRUE(ServiceHolder::State());
    ASSERT_EQ(ServiceHolder::State()->Generators.size(), 2u);
    EXPECT_EQ(ServiceHolder::State()->Generators.begin()->first, "p1");
    EXPECT_TRUE(ServiceHolder::StateBackupKey().empty());
    ASSERT_TRUE(ServiceHolder::ShopData());
    EXPECT_TRUE(store->Entries().empty()) << "nothing is written before the first save";
}

TEST_F(LoadTasksTest, TheStoredStateIsLoadedAndCompletedWithMissingPlaces) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", EmptyShop);
    store->Set(DataReader::STATE_KEY,
               R"({"Currency": {"Currencies": {"Soft": 42, "Hard": 1, "Prestige": 0}},
                   "Generators": {"p1": {"IsActive": true}}, "TutorialStep": "openShop"})");
    LoadAll();
    const PlayerState& state = *ServiceHolder::State();
    EXPECT_EQ(state.Currency.Currencies->at("Soft"), 42);
    EXPECT_EQ(state.TutorialStep, "openShop");
    ASSERT_EQ(state.Generators.size(), 2u);
    EXPECT_TRUE(state.Generators.at("p1").IsActive);
    EXPECT_FALSE(state.Generators.at("p2").IsActive);
}

TEST_F(LoadTasksTest, AnUnreadableSaveIsKeptUnderABackupKeyAndANewStateBegins) {
    dir.Write("Balance.json", TwoPlaces);
    dir.Write("Shop.json", EmptyShop);
    const std::string broken = R"({"Exp": 1, "Generators": )";
    store->Set(DataReader::STATE_KEY, broken);
    LoadAll();
    const std::string& key = ServiceHolder::StateBackupKey();
    ASSERT_FALSE(key.empty());
    EXPECT_EQ(store->Get(key), broken);
    EXPECT_EQ(key.find("5000"), key.size() - 4) << "stamped with the game clock: " << key;
    EXPECT_EQ(ServiceHolder::State()->Generators.size(), 2u);
}

TEST_F(LoadTasksTest, BadDocumentsStopWithTheFileAndWhereInTheMessage) {
    const struct {
        const char* what;
        const char* balance;
        const char* shop;
        const char* wantFile;
        const char* wantWhere;
    } cases[] = {
        {"balance does not parse", "{\n  \"Places\": {\n    \"p1\": {\"Price\": }\n}", EmptyShop,
         "Balance.json", "line 3"},
        {"balance value of the wrong type", R"({"Places": {"p1": {"Price": "cheap"}}})", EmptyShop,
         "Balance.json", "Price"},
        {"shop does not parse", TwoPlaces, "{\"Categories\": [", "Shop.json", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("Balance.json", c.balance);
        dir.Write("Shop.json", c.shop);
        try {
            LoadAll();
            ADD_FAILURE() << "no error";
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find((dir.Path() / c.wantFile).string()), std::string::npos) << message;
            EXPECT_NE(message.find(c.wantWhere), std::string::npos) << message;
        }
    }
}

TEST_F(LoadTasksTest, AMissingResourceNamesItsFile) {
    try {
        LoadBalanceTask().Start();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find((dir.Path() / "Balance.json").string()), std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(ServiceHolder::Balance());
}

}  // namespace
}  // namespace hb
