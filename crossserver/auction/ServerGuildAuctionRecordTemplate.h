#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::ServerGuildAuction::Model {
class AuctionHouseRecord;
}

namespace Zel::ServerGuildAuction::View {

// One line of my auction history: when, what, and what it cost or that it found no buyer.
class ServerGuildAuctionRecordTemplate final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionRecordTemplate)

public:
    Engine::Ref<Engine::UILabel> timeLable, goodsName, costLable, costTitle, unSold;
    Engine::Ref<Engine::UISprite> costSprite;

    void SetRecrordInfo(const Model::AuctionHouseRecord& record);
    // The record's time as the history shows it, in the server's zone.
    static std::string FormatRecordTime(uint32_t time);

protected:
    void Awake() override;
};

}  // namespace Zel::ServerGuildAuction::View
