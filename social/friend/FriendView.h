#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/friend/EFriendType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIGrid;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Friend::View {

// Parses the search field: the id of a player, 64 bits wide; 0 with a refusal word when the text is none.
struct FriendSearch {
    static constexpr uint32_t WordEmpty = 133900026;
    static constexpr uint32_t WordNotAnId = 133900025;
    // Sends the application for the typed id, or flies the word that says why not. True when sent.
    static bool Send(const std::string& text);
};

// The friends window: the friends, black-list, application and add-friend tabs over one grid of friend rows,
// the one-key energy button and the search by player id. It owns no data and follows the controller.
class FriendView final : public Engine::Component {
    ZEL_COMPONENT(FriendView)

public:
    static constexpr const char* m_strPrefabPath = "ui/friend/friend_view";
    static constexpr int32_t GRID_TAB_LEN = 4, ALL_TAB_LEN = 4;
    static constexpr uint32_t WordTabFriends = 134000001, WordTabBlack = 134000002, WordTabApply = 134000003,
                              WordTabAdd = 134000004, WordOneKey = 134000005, WordLeft = 134000006,
                              WordCount = 134000007, WordMyId = 134000008, WordTitle = 134000011,
                              WordConfirm = 134000012, WordRecommand = 134000037, WordInput = 134000046,
                              WordTips = 910001001;

    int32_t TabIndex() const { return m_tabIndex; }
    // The rows now in the grid by player id, in creation order (the friend guide lights the first one's add
    // button). Only the window changes it.
    std::vector<std::pair<uint64_t, Engine::Ref<Engine::SceneObject>>> m_gameObjectsDict;
    // The tab buttons: 0 friends, 1 black list, 2 applications, 3 add friends; null outside them.
    Engine::SceneObject* m_button(size_t index) const;

    void SetTabIndex(int32_t index);
    void SetFriendCountHendler(int32_t current, int32_t max);
    void SetLeftCountHendler(uint32_t count);
    void SetAddFriendToGridHendler(const Protocol::ClientFriendInfo* info, Game::EFriendType type);
    void SetRemoveFriendFromGridHendler(uint64_t charId, Game::EFriendType type);
    void SetRecommandFriendViewRemove(uint64_t charId);
    void RefreshFriendViewGridHandle();
    void ShowReminder();
    void DailyRefresh();
    void ClickConfim();
    void CloseClick();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::SceneObject* CreateItem(Engine::SceneObject* parent, const Protocol::ClientFriendInfo& info,
                                    Game::EFriendType type);
    Engine::SceneObject* RowOf(uint64_t charId) const;
    // Fills the row the map holds for the entry again and puts it back in the grid, or makes and enters a new
    // one.
    void FillOrCreate(const Protocol::ClientFriendInfo& entry, Game::EFriendType type);
    void RemoveRow(uint64_t charId);
    void Relayout();

    int32_t m_tabIndex = 0;
    Engine::Ref<Engine::SceneObject> core, m_Template, m_rootObject, m_findFriendObject, m_recommandDrag,
        tipsZone1, tipsZone2;
    Engine::Ref<Engine::UILabel> m_friendLabel, m_blackFriendLabel, m_applyFriendLabel, m_addFriendLabel,
        m_oneKeyGetLabel, m_leftGetLabel, m_friendCountLabel, m_idLabel, m_titleLabel, m_confimLabel,
        m_inputLabel, m_recommandLabel, tips1Label;
    // One per tab, in tab order.
    std::vector<Engine::Ref<Engine::SceneObject>> m_clickSpr, m_listReminders;
    Engine::Ref<Engine::UIScrollView> m_scrollView2;
    Engine::Ref<Engine::UIGrid> m_grid2;
    Engine::Ref<Engine::UITexture> npcTexture;
    bool m_hooked = false;
};

// The search by id on its own: sends the application and closes.
class FriendAddView final : public Engine::Component {
    ZEL_COMPONENT(FriendAddView)

public:
    static constexpr const char* m_strPrefabPath = "ui/friend/friend_add_view";
    void ClickConfim();
    void ClickClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> m_titleLabel, m_confimLabel, m_inputLabel;
};

}  // namespace Zel::Friend::View
