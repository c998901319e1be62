/*
 * Shows one portrait for each kind of hero the player owns and asks the server to switch to the
 * chosen one. Fill collects the owned heroes' data rows, sorts them and makes a copy of the
 * template for each under the grid. ClickGridItem only sends the request; the portrait changes
 * when the reply comes in through the route registered in Start. A successful reply also closes
 * the window, while a refusal leaves it open.
 */
#include "guide/player_info/ChangePhotoView.h"

#include <algorithm>
#include <unordered_set>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "guide/player_info/PlayerPhotoTemplate.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::PlayerInfoMsg::View {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

const std::vector<ChangePhotoView::Route>& ChangePhotoView::Routes() {
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_CHANGEPHOTO_RET),
         &ChangePhotoView::LOBBY2CLIENT_CHANGEPHOTO_RET_Handler},
    };
    return routes;
}

void ChangePhotoView::Awake() {
    Engine::SceneObject* self = gameObject();
    Engine::UIBinder parts(self);
    m_titleLabel = parts.TryGet<Engine::UILabel>("core/m_titleLabel");
    m_Template = self->Find("core/m_Template");
    m_scrollView = parts.TryGet<Engine::UIScrollView>("core/m_scrollView");
    m_grid = parts.TryGet<Engine::UIGrid>("core/m_scrollView/m_grid");
    // Copies are placed under the grid's own object; without a grid this stays null and Fill makes
    // none.
    m_rootTransform = m_grid ? m_grid->gameObject() : nullptr;
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
}

void ChangePhotoView::Start() {
    // The reply route is in place before any portrait exists that could lead to a request.
    m_routes.Register(this, Routes(), "ChangePhotoView");
    if (m_titleLabel)
        m_titleLabel->text(Language::GetLanguageById(WordTitle));
    Fill();
}

void ChangePhotoView::OnDestroy() {
    m_routes.Remove();
}

void ChangePhotoView::Fill() {
    Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
    if (!heroes || heroes->Count() == 0 || !m_Template || !m_rootTransform)
        return;
    // A set of row ids removes duplicates: two owned heroes of one template give a single
    // portrait.
    std::unordered_set<uint32_t> candidates;
    for (const auto& hero : heroes->GetHeroesList()) {
        if (!hero)
            continue;
        auto row = Hero::Model::HeroData::GetHeroData(hero->TemplateId());
        // Rows not marked for showing in a team are left out even though the player owns the hero.
        if (row && row->isShowInTeam)
            candidates.insert(row->id);
    }
    std::vector<std::shared_ptr<const Hero::Model::HeroData>> rows;
    // The walk goes over the data table instead of the hero list, so the order does not depend on
    // when heroes were obtained.
    for (const auto& [id, row] : Hero::Model::HeroData::GetHeroDataDic())
        if (row && candidates.count(id))
            rows.push_back(row);
    // Highest base star first; rows of one base star keep the table's order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->baseStar > b->baseStar; });
    UI::UIMgr* ui = UI::UIMgr::Instance();
    for (const auto& row : rows) {
        auto atlas = ui ? ui->GetAtlas(row->iconAtlas100) : nullptr;
        if (!atlas || row->iconName.empty()) {
            MDebug::Log("atlas or iconname not exist,atlas=" + row->iconAtlas100 + ",name=" + row->iconName);
            break;
        }
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(m_Template.get(), m_rootTransform.get());
        copy->name("photo" + std::to_string(row->id));
        // A copy takes over the template's active state, so it is switched on explicitly in case
        // the template is kept hidden.
        copy->SetActive(true);
        copy->localPosition({0, 0, 0});
        copy->localScale({1, 1, 1});
        // The portrait is passed with its row id, name and atlas. Only copies that carry the
        // component are listed in m_items.
        if (auto* item = copy->GetComponent<PlayerPhotoTemplate>()) {
            item->setPhoto(row->id, row->iconName, atlas);
            m_items.emplace_back(item);
        }
    }
    if (m_grid)
        m_grid->Reposition();
}

std::vector<PlayerPhotoTemplate*> ChangePhotoView::Items() const {
    std::vector<PlayerPhotoTemplate*> out;
    for (const auto& item : m_items)
        if (item)
            out.push_back(item.get());
    return out;
}

void ChangePhotoView::ClickGridItem(uint32_t photoId) {
    P::CLIENT2LOBBY_ChangePhotoReq req;
    req.set_newphoto(photoId);
    Game::GameController::SendProtocol(req);
}

bool ChangePhotoView::LOBBY2CLIENT_CHANGEPHOTO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChangePhotoRet>(n);
    if (!msg)
        return false;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (game)
        game->SetRefreshCount(Game::ERefershType::ChangePhoto, msg->times());
    // A success without a portrait would leave the player faceless: the old one stays.
    if (msg->newphoto() == 0)
        MDebug::LogWarning("ChangePhotoView: the portrait reply names no portrait; the portrait is kept");
    else if (game)
        game->SetBaseRes(Game::EBaseResType::AvatarId, msg->newphoto());
    ClickClose();
    return true;
}

void ChangePhotoView::ClickClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::PlayerInfoMsg::View
