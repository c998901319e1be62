// The local run's friends and mail: the social button opens the friends window, a 64-bit player id typed on
// the add tab is applied to; the mail button opens the mailbox, a mail's attachment is claimed and reaches
// the player's state.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/LocalClient.h"
#include "tests/support/SourcePaths.h"

namespace {

namespace fs = std::filesystem;

using TestSupport::AppDir;
using TestSupport::ExpectInOrder;

struct LocalRun {
    std::string out, dev;
    int status = -1;
};

// The local data with the account at level 20 (friends open at 15), then the script.
LocalRun RunAtLevel20(const std::string& name, const std::string& script) {
    const fs::path dir =
        fs::temp_directory_path() / ("zel-friend-mail-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ifstream in(std::string(ZEL_SOURCE_DIR) + "/devserver/data/local.json");
    nlohmann::json data = nlohmann::json::parse(in);
    data["accounts"]["local"]["level"] = 20;
    const fs::path devData = dir / "local.json";
    std::ofstream(devData) << data.dump();
    TestSupport::ClientRun run = TestSupport::RunLocalClient(dir / "data", script, "", devData.string(), 40);
    const std::string dev = TestSupport::DevServerLog(dir / "data");
    LocalRun r{run.out, dev, run.status};
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

const std::string kMain = "/Main/ui/mainui/main_ui_view/";
const std::string kFriends = "/Main/ui/friend/friend_view/core/";
const std::string kMail = "/Main/ui/mail/mail_view/core/";

TEST(FriendMailLocalRun, APlayerFoundByALongIdIsAppliedToAndAnUnknownIdIsRefused) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    const std::string script = "press " + kMain + "btnRBMenu\npress " + kMain +
                               "goBottomRightSubMenu/Table/btnSocial\nviews\nscreen\npress " + kFriends +
                               "tabAdd\ntype " + kFriends + "search/input 8589934593\npress " + kFriends +
                               "search/btnConfirm\nscreen\ntype " + kFriends + "search/input 1\npress " +
                               kFriends + "search/btnConfirm\nscreen\n";
    const LocalRun r = RunAtLevel20("search", script);
    EXPECT_EQ(r.status, 0) << r.out;
    ExpectInOrder(r.out,
                  {"> views", "ui/friend/friend_view",
                   // The friends tab at the start: Bea with her energy waiting.
                   "> screen", "grid/row0/name  UILabel  text=\"Bea\"",
                   "btnCollect/Label  UILabel  text=\"Collect\"", "typed \"8589934593\"", "> screen",
                   "text=\"Application sent\"", "typed \"1\"", "> screen", "text=\"No player has that id\""});
    // The second typing adds a digit to the field: an id nobody has.
    ExpectInOrder(
        r.dev, {"friend: application to 8589934593 -> 0", "friend: application to 85899345931 -> 133900028"});
}

TEST(FriendMailLocalRun, AClaimedMailAttachmentReachesTheStateAndTheMailTurnsRead) {
    ASSERT_TRUE(fs::exists(AppDir() / "zel-client")) << "build zel-client and zel-devserver first";
    // The newest unread mail comes first: the gift of one Iron Ore (the player holds 3).
    const std::string script = "state\npress " + kMain + "btnBWTreasures\npress " + kMain +
                               "goBottomTopLeftSubMenu/btnMail\nviews\npress " + kMail +
                               "listWin/scrollView/grid/mail0\npress " + kMail +
                               "mailContent/btnGet\nstate\nscreen\n";
    const LocalRun r = RunAtLevel20("mail", script);
    EXPECT_EQ(r.status, 0) << r.out;
    ExpectInOrder(r.out, {"> state", "item 5001 x3 (Iron Ore)", "> views", "ui/mail/mail_view",
                          "pressed " + kMail + "mailContent/btnGet", "> state", "item 5001 x4 (Iron Ore)",
                          "> screen", "mailContent/mailTheme  UILabel  text=\"Gift\"",
                          "mailContent/btnGet/Label  UILabel  text=\"Delete\""});
    EXPECT_NE(r.dev.find("mail: read 503 -> 0, 1 attachments granted"), std::string::npos) << r.dev;
}

}  // namespace
