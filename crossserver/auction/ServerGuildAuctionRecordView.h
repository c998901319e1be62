/*
 * Declares the history view: the parts Awake finds in the prefab, the last reply, and the page
 * number that the click methods and SetRecordInfo share.
 */
#pragma once

#include <array>
#include <vector>

#include "crossserver/auction/AuctionHouseRecord.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIButton;
class UILabel;
}  // namespace Engine

namespace Zel::ServerGuildAuction::View {

// My auction history ("ui/server_guild_auction/server_guild_auction_record"), one server page at a time.
class ServerGuildAuctionRecordView final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionRecordView)

public:
    static constexpr const char* m_strPrefabPath = "ui/server_guild_auction/server_guild_auction_record";

    Engine::Ref<Engine::SceneObject> Core, grid, recordTemplate;
    Engine::Ref<Engine::UILabel> titleLable, pageLable;
    // Filled in order from core/tab0 to core/tab2.
    std::array<Engine::Ref<Engine::UILabel>, 3> tabLable;
    Engine::Ref<Engine::UIButton> btnLeft, btnRight;
    // The last reply as received; its totalPage limits ClickRightPageBtn until the next one
    // arrives.
    Model::AuctionHouseRecordInfo recordInfo;
    // Page shown or just requested, counted from 1; it is 0 before the first reply.
    uint32_t page = 0;

    void SetRecordInfo(const Model::AuctionHouseRecordInfo& info);
    void RefreshPage();
    void ClickRightPageBtn();
    void ClickLeftPageBtn();
    void CloseHandler();
    void RealClose();
    std::vector<Engine::SceneObject*> Rows() const;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Zel::ServerGuildAuction::View
