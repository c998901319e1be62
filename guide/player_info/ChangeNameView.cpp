/*
 * Lets the player pick a new name, checks it and the rename items locally, and sends the request.
 * Nothing changes in the player's data until the server's reply arrives through the route
 * registered in Start. On success the reply handler stores the name kept from the request and the
 * new rename count, then refreshes the price and closes the window. A refusal shows a message and
 * leaves the window open.
 */
#include "guide/player_info/ChangeNameView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/EGameResType.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/RandomNameData.h"
#include "game/RefreshData.h"
#include "game/ResTipsType.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::PlayerInfoMsg::View {

using GameBase::Language::Language;
namespace P = Zel::Protocol;

const std::vector<ChangeNameView::Route>& ChangeNameView::Routes() {
    // Built once on first use and shared by all instances; the table links the reply's command
    // name to its handler.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_CHANGENAME_RET),
         &ChangeNameView::LOBBY2CLIENT_CHANGENAME_RET_Handler},
    };
    return routes;
}

void ChangeNameView::Awake() {
    // Widgets are bound with TryGet and may be missing from the prefab, which is why later uses
    // check them first.
    Engine::UIBinder parts(gameObject());
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/m_titleLabel");
    m_buyLabel = parts.TryGet<Engine::UILabel>("core/btnBuy/m_buyLabel");
    m_needDiamondLabel = parts.TryGet<Engine::UILabel>("core/m_needDiamondLabel");
    m_inputLabel = parts.TryGet<Engine::UIInput>("core/m_inputLabel");
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
    RegisterMessage("ClickRandName", [this](const Engine::MessageArg&) { ClickRandName(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void ChangeNameView::Start() {
    UI::KeyboardMover::Do(gameObject());
    m_routes.Register(this, Routes(), "ChangeNameView");
    if (m_titleLabel)
        m_titleLabel->text(Language::GetLanguageById(WordTitle));
    if (m_buyLabel)
        m_buyLabel->text(Language::GetLanguageById(WordBuy));
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The field starts with the current name, so the player edits it instead of typing from
    // nothing.
    if (m_inputLabel && game && game->playerInfo())
        m_inputLabel->value(game->playerInfo()->playerName);
    RefreshPrice();
}

void ChangeNameView::OnDestroy() {
    m_routes.Remove();
}

void ChangeNameView::RefreshPrice() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t done = game ? game->GetRefreshCount(Game::ERefershType::ChangeName) : 0;
    // The price depends on how many renames are already done: with a count of 0 it is read at
    // index 0, after one rename at index 1. Without a game proxy the count is taken as 0. Despite
    // the label's name, ClickBuy compares this number with held rename items.
    uiPrice = Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::ChangeName, done);
    if (m_needDiamondLabel)
        m_needDiamondLabel->text(std::to_string(uiPrice));
}

void ChangeNameView::ClickRandName() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    // The player's stored gender selects which random name is drawn; the draw only fills the field
    // and sends nothing.
    if (m_inputLabel && game)
        m_inputLabel->value(
            Game::RandomNameData::GetRandomName(game->GetBaseRes(Game::EBaseResType::PlayerGender)));
}

void ChangeNameView::ClickBuy() {
    const std::string name = m_inputLabel ? m_inputLabel->value() : std::string();
    // The check returns 0 for an acceptable name and otherwise the id of the text to show. It
    // comes before the cost check, so a bad name is reported first.
    if (const uint32_t refusal = UI::GameUtil::IsValidPlayerName(name); refusal != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(refusal));
        return;
    }
    Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    const uint32_t held = items ? items->GetItemCount(RenameItem) : 0;
    // Holding exactly the price is enough: with a price of 2, two items pass and one brings up the
    // shortage tip.
    if (held < uiPrice) {
        ResSystemTips::ResSystemTips::ShowResTips(Game::EGameResType::ITEM, RenameItem,
                                                  Game::ResTipsType::Lack, std::nullopt);
        return;
    }
    P::CLIENT2LOBBY_ChangeNameReq req;
    req.set_newname(name);
    // The reply handler takes only a result code and a count from the reply, so the name is kept
    // here until it is needed.
    m_newName = name;
    Game::GameController::SendProtocol(req);
}

bool ChangeNameView::LOBBY2CLIENT_CHANGENAME_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChangeNameRet>(n);
    if (!msg)
        return false;
    // Any code other than 0 is a refusal and doubles as the id of its text. The name and count
    // stay as they were.
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        const std::string old = game->playerInfo() ? game->playerInfo()->playerName : std::string();
        game->SetPlayerName(old, m_newName);
        // The count has to be stored before RefreshPrice, which reads it back to find the next
        // price.
        game->SetRefreshCount(Game::ERefershType::ChangeName, msg->times());
    }
    RefreshPrice();
    ClickClose();
    return true;
}

void ChangeNameView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::PlayerInfoMsg::View
