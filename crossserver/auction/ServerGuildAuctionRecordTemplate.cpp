/*
 * Fills one row of the auction history: Awake looks up the row's widgets by name, and
 * SetRecrordInfo then writes the goods, the result and the time of a record into them, so Awake
 * has to run first.
 */
#include "crossserver/auction/ServerGuildAuctionRecordTemplate.h"

#include "crossserver/auction/AuctionHouseRecord.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Format.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace Zel::ServerGuildAuction::View {

using ServerGuild::View::SetWord;

// A part missing from the layout may leave its pointer null, so the widgets are tested before they
// are used directly.
void ServerGuildAuctionRecordTemplate::Awake() {
    Engine::UIBinder parts(gameObject());
    timeLable = parts.TryGet<Engine::UILabel>("time");
    goodsName = parts.TryGet<Engine::UILabel>("goodsName");
    costSprite = parts.TryGet<Engine::UISprite>("cost");
    costLable = parts.TryGet<Engine::UILabel>("cost/Label");
    costTitle = parts.TryGet<Engine::UILabel>("cost/title");
    unSold = parts.TryGet<Engine::UILabel>("unSold");
}

std::string ServerGuildAuctionRecordTemplate::FormatRecordTime(uint32_t time) {
    const std::tm t = UI::TimeUtil::FormatTime(time, true);
    // std::tm counts years from 1900 and months from 0, so 124 and 0 print as 2024.01; padding
    // keeps the width fixed, as in 2024.01.05 09:03:07.
    return Zel::Format("{0:D4}.{1:D2}.{2:D2} {3:D2}:{4:D2}:{5:D2}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec);
}

// Activates either the unsold label or the price part and hides neither, so it counts on both
// being inactive beforehand.
void ServerGuildAuctionRecordTemplate::SetRecrordInfo(const Model::AuctionHouseRecord& record) {
    if (goodsName) {
        std::string name = UI::GameResUtil::GetGameResName(record.goods);
        // A count of 0 leaves the bare name; a count of 3 appends "x3".
        if (record.goods.count != 0)
            name += "x" + std::to_string(record.goods.count);
        goodsName->text(name);
    }
    if (record.isUnsold) {
        SetWord(unSold, 19384049);
        if (unSold)
            unSold->gameObject()->SetActive(true);
    } else if (costSprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            costSprite->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(record.price)));
        costSprite->spriteName(UI::GameResUtil::GetGameResIcon(record.price));
        if (costLable)
            costLable->text(std::to_string(record.price.count));
        SetWord(costTitle, record.isFix ? 19384055 : 19384048);
        // The price label and its title are children of this object, so they appear with it.
        costSprite->gameObject()->SetActive(true);
    }
    if (timeLable)
        timeLable->text(FormatRecordTime(record.time));
}

}  // namespace Zel::ServerGuildAuction::View
