/*
 * Shows one nationality with the price of switching to it, and carries the switch through to the
 * server's answer. setInfo picks the row and draws it, so it has to run before changeBtn can send
 * anything. changeBtn tests the price against what the player holds and sends the request, but
 * stores nothing itself. The new nationality reaches GameProxy only when the reply handler sees a
 * successful answer, which also closes the selection list and this window.
 */
#include "guide/player_info/ConfirmNationalView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/EGameResType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/NationalData.h"
#include "guide/player_info/SelectNationalView.h"
#include "items/model/ItemProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerInfoMsg::View {

using Game::EBaseResType;
using Game::EGameResType;
using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// The table is built on the first call and shared by all instances. It holds member pointers only;
// Start supplies the instance they are called on.
const std::vector<ConfirmNationalView::Route>& ConfirmNationalView::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_UPDATENATIONAL_RET),
         &ConfirmNationalView::LOBBY2CLIENT_UPDATENATIONAL_RET_Handler},
    };
    return routes;
}

void ConfirmNationalView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    core = self->Find("core");
    curLabel = parts.TryGet<Engine::UILabel>("core/curLabel");
    changeLabel = parts.TryGet<Engine::UILabel>("core/btnChange/changeLabel");
    nationalSprite = parts.TryGet<Engine::UISprite>("core/nationalSprite");
    costSprite = parts.TryGet<Engine::UISprite>("core/costSprite");
    costLab = parts.TryGet<Engine::UILabel>("core/costLab");
    if (changeLabel)
        changeLabel->text(Language::GetLanguageById(WordChange));
    if (curLabel)
        curLabel->text(Language::GetLanguageById(WordCurrent));
    RegisterMessage("changeBtn", [this](const Engine::MessageArg&) { changeBtn(); });
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    // This name has to stay equal to the string CloseHandler hands to the close animation.
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ConfirmNationalView::Start() {
    m_routes.Register(this, Routes(), "ConfirmNationalView");
}

void ConfirmNationalView::OnDestroy() {
    m_routes.Remove();
}

void ConfirmNationalView::setInfo(uint32_t nationalId) {
    // An id without a row leaves curData null: the flag is hidden, the cost is still drawn, and
    // changeBtn refuses to send. A later call with a known id shows the flag again.
    curData = Game::NationalData::GetNationalData(nationalId);
    if (!curData)
        MDebug::LogWarning("ConfirmNationalView: nationality " + std::to_string(nationalId) + " has no row");
    if (nationalSprite) {
        nationalSprite->gameObject()->SetActive(curData != nullptr);
        if (curData) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                if (auto atlas = ui->GetAtlas(curData->iconAtlas))
                    nationalSprite->atlas(atlas);
            nationalSprite->spriteName(curData->icon);
        }
    }
    const Game::GameResData& cost = Game::GameData::GetGameData().changeNationalCostRes;
    if (costLab)
        costLab->text(std::to_string(cost.count));
    if (costSprite) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto atlas = ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(cost)))
                costSprite->atlas(atlas);
        costSprite->spriteName(UI::GameResUtil::GetGameResIcon(cost));
    }
}

// Compares the configured cost with the holding and picks the word for a shortage. With a cost of
// 50 diamonds, 30 held gives WordLackDiamond and 50 held gives 0, since holding exactly the cost
// is enough. A missing proxy counts as nothing held. Base resources other than gold and diamond
// give 0, as do cost types other than RES and ITEM, so for those the request goes out without a
// local check.
uint32_t ConfirmNationalView::LackWord() {
    const Game::GameResData& cost = Game::GameData::GetGameData().changeNationalCostRes;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (cost.eGameResType == EGameResType::RES) {
        const auto kind = static_cast<EBaseResType>(cost.subId);
        const uint32_t held = game ? game->GetBaseRes(kind) : 0;
        if (kind == EBaseResType::Gold && held < cost.count)
            return WordLackGold;
        if (kind == EBaseResType::Diamond && held < cost.count)
            return WordLackDiamond;
        return 0;
    }
    if (cost.eGameResType == EGameResType::ITEM) {
        const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
        const uint32_t held = items ? items->GetItemCount(cost.subId) : 0;
        return held < cost.count ? WordLackItem : 0;
    }
    return 0;
}

void ConfirmNationalView::changeBtn() {
    if (!curData) {
        MDebug::LogWarning("ConfirmNationalView: no nationality chosen; nothing sent");
        return;
    }
    if (const uint32_t lack = LackWord(); lack != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(lack));
        return;
    }
    // Only the id is sent. Nothing is deducted here, and the window stays open until the reply
    // arrives.
    P::CLIENT2LOBBY_UpdateNational_Req req;
    req.set_nationalid(curData->id);
    Game::GameController::SendProtocol(req);
}

bool ConfirmNationalView::LOBBY2CLIENT_UPDATENATIONAL_RET_Handler(Observers::INotification* n) {
    // False means the message does not carry this reply type; refused and incomplete replies count
    // as handled.
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_UpdateNational_Ret>(n);
    if (!msg)
        return false;
    // A non-zero ret doubles as the language id of the error text. The window stays open with the
    // same choice.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    if (!msg->has_nationalid() || msg->nationalid() == 0) {
        MDebug::LogWarning("ConfirmNationalView: the nationality reply names no nationality; it is kept");
        return true;
    }
    // The id stored is the one in the reply, not curData's, so the client follows what the server
    // answered.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetNational(msg->nationalid());
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(SelectNationalView::PATH);
    RealClose();
    return true;
}

void ConfirmNationalView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ConfirmNationalView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::PlayerInfoMsg::View
