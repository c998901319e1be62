/*
 * Declares a list view and the row component it clones once per friend. The view owns the grid and
 * the template and decides when rows are rebuilt, while a row only displays the message given to
 * SetData and answers questions about it. Rows hold their own copy of the data, so they do not
 * reach back into the view.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "protocol/proto/territory.pb.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Territory::View {

// One friend of the visit list: portrait, level, name, manor counts, online state and the visit button.
class FriendTerritoryListTemplate final : public Engine::Component {
    ZEL_COMPONENT(FriendTerritoryListTemplate)

public:
    static constexpr uint32_t WordPatroling = 139100052, WordObtained = 139100023, WordRioting = 139100024,
                              WordVisit = 139100031, WordOnline = 139100055, WordMinutes = 134000040,
                              WordHours = 134000041, WordDays = 134000042, WordLongAgo = 134000044;

    // Can be called again on the same row; every text and mark is then replaced.
    void SetData(const Protocol::FriendTerritoryInfo& info);
    // The online text of a friend at server time `now`.
    static std::string OnlineText(uint32_t offlineTime, int64_t now);
    // Id and name come from the stored message, so they hold default values until SetData has run.
    uint64_t MemberID() const { return mInfo.charid(); }
    const std::string& MemberName() const { return mInfo.name(); }
    std::string OnlineStat() const;
    bool RiotMarkShown() const;

protected:
    void Awake() override;

private:
    void Bind();
    // Set on the first Bind, whether or not each widget was found, so the lookup is not repeated.
    bool m_bound = false;
    Protocol::FriendTerritoryInfo mInfo;
    Engine::Ref<Engine::UISprite> headSprite, sprBorder;
    Engine::Ref<Engine::UILabel> levelLabel, nameLabel, lbObtainedTerritoryCount,
        lbUnderSurrectTerritoryCount, lbPatrolingTerritoryCount, lbOnlineStat, lbVisitBtn;
    Engine::Ref<Engine::SceneObject> underSurrectMark, btnVisit;
};

// The friends whose manors can be visited ("ui/territory/friend_territory_list_view").
class FriendTerritoryListView final : public UI::BaseView {
    ZEL_COMPONENT(FriendTerritoryListView)

public:
    static constexpr const char* PrefabPath = "ui/territory/friend_territory_list_view";
    void RealClose() override;
    static constexpr uint32_t WordTitle = 139100022, WordNoFriends = 139109001;

    void RefreshList();
    // Asks the controller for the row's manor; it does not close the list itself.
    void ClickEnterTerritory(const FriendTerritoryListTemplate* row);
    void CloseWhenRetrivedMemberTerritoryInfo();
    // The pointer refers to a row in the grid, and RefreshList clears those rows, so fetch it anew
    // after a refresh.
    FriendTerritoryListTemplate* RowAt(size_t index) const;
    size_t RowCount() const;

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;

private:
    void Bind();
    bool m_bound = false;
    // Records that the refresh handler was added, which UnregisterDelegates checks before removing
    // it.
    bool m_hooked = false;
    Engine::Ref<Engine::UILabel> titleLabel;
    Engine::Ref<Engine::UIGrid> gdMembers;
    Engine::Ref<Engine::UIScrollView> svMembers;
    Engine::Ref<Engine::SceneObject> templ;
};

}  // namespace Zel::Territory::View
