#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Plant::View {

// The farms the player can visit ("ui/plant/plant_friend_view"): a tab of friends and a tab of guild
// members, rows of the friends feature's row in its farm form with a red point on the wells that can take
// water, and the waterings left to give and to receive today.
class PlantFriendView final : public Engine::Component {
    ZEL_COMPONENT(PlantFriendView)

public:
    static constexpr const char* PrefabPath = "ui/plant/plant_friend_view";
    static constexpr uint32_t WordFriendsTab = 10020019, WordGuildTab = 10020006, WordNobody = 18010013,
                              WordHelpLeft = 18010034, WordBeHelpedLeft = 18010033;
    static constexpr uint32_t NpcHero = 101;

    void FriendTabClick() { SetFriendsTab(); }
    void GuildFriendTabClick() { SetGuildMemberTab(); }
    void ClickClose();
    void RealClose();

    // The rows now shown, by character id.
    const std::map<uint64_t, Engine::Ref<Engine::SceneObject>>& Rows() const { return m_gameObjectsDict; }
    bool NobodyShown() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { m_gameObjectsDict.clear(); }

private:
    void SetFriendsTab();
    void SetGuildMemberTab();
    void ClearRows();
    Engine::SceneObject* Row(uint64_t charId, bool& created);
    void Finish(Engine::SceneObject* row);
    void Highlight(int index);
    // Lays the rows out and shows the list from its top, with its drag area.
    void ShowList();

    std::map<uint64_t, Engine::Ref<Engine::SceneObject>> m_gameObjectsDict;
    Engine::Ref<Engine::SceneObject> core, m_Template, m_grid2, m_rootObject, m_NoFriend, m_recommandDrag;
    Engine::Ref<Engine::UIScrollView> m_scrollView2;
    Engine::Ref<Engine::UILabel> m_helpWaterLabel, m_beHelpWaterLabel;
    Engine::Ref<Engine::UILabel> m_friendLabel, m_guildFriendLabel, m_noFriendsLabel;
    Engine::Ref<Engine::UITexture> npcTexture;
    // The tab highlights: 0 friends, 1 guild.
    std::vector<Engine::Ref<Engine::SceneObject>> m_clickSpr;
};

}  // namespace Zel::Plant::View
