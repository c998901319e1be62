// The dev server's campaign data: a malformed "campaign" key is refused with a readable reason (the dev
// server then does not start).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/features/CampaignFeature.h"

namespace {

TEST(CampaignDevServer, MalformedCampaignDataIsRefused) {
    struct Case {
        const char* campaign;
        const char* reason;  // empty: accepted
    };
    const Case cases[] = {
        {R"({"tracks": {"1": [11, 12]}, "accounts": {"u": {"stars": {"11": 3}}}})", ""},
        {R"([1, 2])", "campaign: wants an object"},
        {R"({"tracks": {"1": 11}})", "track 1 wants a list of stage ids"},
        {R"({"tracks": {"1": [11], "2": [11]}})", "stage 11 listed twice"},
        {R"({"tracks": {"one": [11]}})", "track \"one\" is not a number"},
        {R"({"tracks": {"1": [-11]}})", "stage id wants a number of 0 or more"},
        {R"({"tracks": {"1": [11]}, "stages": {"12": {"enterCount": 1}}})", "stage 12 is in no track"},
        {R"({"tracks": {"1": [11]}, "accounts": {"u": {"stars": {"11": 4}}}})", "stars above 3"},
        {R"({"reward": {"coins": [[103]]}})", "coins wants [[id, count], ...]"},
    };
    for (const Case& c : cases) {
        Zel::DevServer::CampaignFeature feature;
        const nlohmann::json data{{"campaign", nlohmann::json::parse(c.campaign)}};
        std::string error;
        try {
            feature.Configure(data);
        } catch (const std::runtime_error& e) {
            error = e.what();
        }
        if (std::string(c.reason).empty()) {
            EXPECT_EQ(error, "") << c.campaign;
        } else {
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.campaign << ": " << error;
        }
    }
}

}  // namespace
