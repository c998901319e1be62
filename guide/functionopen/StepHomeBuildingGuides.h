#pragma once

#include "guide/functionopen/FunctionOpenStep.h"

namespace Zel::NewHand::Controller {

// Official ranks open: the home-town building of NPC 9, the rank view's promote button (or the closing story
// at once when no promotion is possible), and the closing story after a promotion.
class StepOfficialRank final : public FunctionOpenStep {
    ZEL_COMPONENT(StepOfficialRank)

public:
    static constexpr uint32_t FUNCTION = 82, NPC = 9;
    static constexpr uint32_t STORY_START = 700000049, STORY_END = 700000050;
    static constexpr const char* SUB_FUNC_VIEW = "ui/home/home_sub_func_view";
    static constexpr const char* RANK_VIEW = "ui/official_rank/official_rank_view";
    static constexpr const char* PROMOTED = "NEW_HAND_PROMOTED_OFFICIAL_RANK";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedHomeNewSubFuncViewHandler(Note* note);
    bool OpenedOfficialRankViewHandler(Note* note);
    bool PromoteSucceedHandler(Note* note);

protected:
    void RegisterStep() override;

private:
    void PlayClosingStory();
};

// Guilds open: ends at once for a player in a guild; otherwise the home-town building of NPC 5, and the
// guild list, whose first refresh plays the closing story.
class StepGuild final : public FunctionOpenStep {
    ZEL_COMPONENT(StepGuild)

public:
    static constexpr uint32_t FUNCTION = 54, NPC = 5;
    static constexpr uint32_t STORY_START = 700000039, STORY_END = 700000040;
    static constexpr const char* SUB_FUNC_VIEW = "ui/home/home_sub_func_view";
    static constexpr const char* LIST_VIEW = "ui/guild/guild_list_view";
    static constexpr const char* REFRESHED_LIST = "NEW_HAND_REFRESHED_GUILD_LIST";

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenedHomeNewSubFuncViewHandler(Note* note);
    bool OpenGuildListView(Note* note);
    bool OpenedGuildListView(Note* note);

protected:
    void RegisterStep() override;
};

}  // namespace Zel::NewHand::Controller
