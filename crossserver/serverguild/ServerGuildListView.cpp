/*
 * Shows a player the cross-server guilds to apply to, a page at a time, and a second panel for
 * founding one. Page number, typed names and chosen flag live in ServerGuildProxy rather than in
 * the view: the click and input handlers write them there, and the requests to
 * ServerGuildController read them back. Answers return through two controller handlers, one
 * rebuilding the rows from the proxy's list, the other changing the one row whose application was
 * answered. Awake must find the parts before the other methods run; a part that was not found is
 * skipped wherever it is used.
 */
#include "crossserver/serverguild/ServerGuildListView.h"

#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildListTemplate.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"
#include "game/ResTipsType.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/LanguagePicture.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/KeyboardMover.h"

namespace Zel::ServerGuild::View {

using Controller::ServerGuildController;
using GameBase::Language::Language;
using Model::ServerGuildProxy;

// Finds the parts by their path in the prefab, ties the click messages to their methods and asks
// for page 1. The rows come later, when the controller's answer reaches RefreshGuildList.
void ServerGuildListView::Awake() {
    Engine::UIBinder parts(gameObject());
    titleLabel = parts.TryGet<Engine::UILabel>("core/titleLabel");
    m_textureBg = parts.TryGet<Engine::UITexture>("core/bg");
    openCreateViewLabel = parts.TryGet<Engine::UILabel>("core/btnCreate/Label");
    openCreateTips = parts.TryGet<Engine::UILabel>("core/openCreateTips");
    if (Engine::SceneObject* o = gameObject()->Find("core/ListView"))
        ListView = o;
    if (Engine::SceneObject* o = gameObject()->Find("core/CreateView"))
        CreateView = o;
    scrollViewGuilds = parts.TryGet<Engine::UIScrollView>("core/ListView/scrollView");
    if (Engine::SceneObject* o = gameObject()->Find("core/ListView/scrollView/grid"))
        gridGuilds = o;
    if (Engine::SceneObject* o = gameObject()->Find("core/ListView/guildTemplate"))
        guildTemplate = o;
    prevButton = parts.TryGet<Engine::UIButton>("core/ListView/prevButton");
    nextButton = parts.TryGet<Engine::UIButton>("core/ListView/nextButton");
    guildName = parts.TryGet<Engine::UILabel>("core/CreateView/guildName");
    guildNameContentLabel = parts.TryGet<Engine::UILabel>("core/CreateView/guildNameInput/Label");
    guildNameInput = parts.TryGet<Engine::UIInput>("core/CreateView/guildNameInput");
    flagName = parts.TryGet<Engine::UILabel>("core/CreateView/flagName");
    flagNameContentLabel = parts.TryGet<Engine::UILabel>("core/CreateView/flagNameInput/Label");
    flagNameInput = parts.TryGet<Engine::UIInput>("core/CreateView/flagNameInput");
    chooseFlagBGLabel = parts.TryGet<Engine::UILabel>("core/CreateView/btnChooseBG/Label");
    chooseLabel = parts.TryGet<Engine::UILabel>("core/CreateView/chooseLabel");
    ChooseFlagLabel = parts.TryGet<Engine::UILabel>("core/CreateView/ChooseFlagLabel");
    spCost = parts.TryGet<Engine::UISprite>("core/CreateView/spCost");
    lbCost = parts.TryGet<Engine::UILabel>("core/CreateView/lbCost");
    // The three flag lists grow together, and an entry is added even when its part is missing, so
    // index i - 1 means the same flag in each of them: "flag2" is at index 1. The users of the
    // lists check the entries for null instead of relying on the size.
    for (size_t i = 1; i <= FlagCount; ++i) {
        const std::string flag = "core/CreateView/flags/flag" + std::to_string(i);
        flagList.emplace_back(parts.TryGet<Engine::UISprite>(flag));
        flaglbList.emplace_back(parts.TryGet<Engine::UILabel>(flag + "/lb"));
        flagGouList.emplace_back(gameObject()->Find(flag + "/gou"));
        // The lambda copies i, so each message keeps its own number: "ClickFlag3" calls
        // ClickChooseBGBtn(3).
        RegisterMessage("ClickFlag" + std::to_string(i),
                        [this, i](const Engine::MessageArg&) { ClickChooseBGBtn(static_cast<uint32_t>(i)); });
    }
    RegisterMessage("ClickCreateBtn", [this](const Engine::MessageArg&) { ClickCreateBtn(); });
    RegisterMessage("ClickCloseCreateBtn", [this](const Engine::MessageArg&) { ClickCloseCreateBtn(); });
    RegisterMessage("ClickChooseFlagBG", [this](const Engine::MessageArg&) { ClickChooseFlagBG(); });
    RegisterMessage("ClickPrevPage", [this](const Engine::MessageArg&) { ClickPrevPage(); });
    RegisterMessage("ClickNextPage", [this](const Engine::MessageArg&) { ClickNextPage(); });
    RegisterMessage("ClickHelpBtn", [this](const Engine::MessageArg&) { ClickHelpBtn(); });
    UI::BaseView::Awake();
    // The callback captures nothing and looks the view up by its path when it is called, so it
    // holds no pointer to this view and does nothing when the lookup finds none.
    ServerGuildController::closeListView = [] {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Get<ServerGuildListView>(PrefabPath))
                view->ClickClose();
    };
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_GetCenterGuildList(1);
}

// Every Add here has its Remove in UnregisterDelegates with the same object and method; a new
// subscription has to be entered in both.
void ServerGuildListView::RegisterDelegates() {
    if (ServerGuildController* c = ServerGuildController::Instance()) {
        c->refreshGuildListHandler.Add(this, &ServerGuildListView::RefreshGuildList);
        c->applyResultHandler.Add(this, &ServerGuildListView::ApplyAnswered);
    }
    if (guildNameInput)
        guildNameInput->onChange.Add(this, &ServerGuildListView::GuildNameValueChange);
    if (flagNameInput)
        flagNameInput->onChange.Add(this, &ServerGuildListView::FlagNameValueChange);
}

void ServerGuildListView::UnregisterDelegates() {
    if (ServerGuildController* c = ServerGuildController::Instance()) {
        c->refreshGuildListHandler.Remove(this, &ServerGuildListView::RefreshGuildList);
        c->applyResultHandler.Remove(this, &ServerGuildListView::ApplyAnswered);
    }
    if (guildNameInput)
        guildNameInput->onChange.Remove(this, &ServerGuildListView::GuildNameValueChange);
    if (flagNameInput)
        flagNameInput->onChange.Remove(this, &ServerGuildListView::FlagNameValueChange);
}

// Puts the founding values in the proxy back to their start. The flag name goes to the configured
// default instead of staying empty, and FoundingRefusal later compares against that same default
// to see that no name was chosen.
void ServerGuildListView::ResetInputs() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->ResetFoundingInputs();
        p->_currentFlagName = Game::GameData::GetGameData().normalFlagName;
    }
}

// All flag pictures carry the same text, the flag name now in the proxy, so they preview what the
// player types. Call it after each change of _currentFlagName; nothing else updates these labels.
void ServerGuildListView::ShowFlagNames() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    for (const auto& lb : flaglbList)
        if (lb && p)
            lb->text(p->_currentFlagName);
}

// Brings the screen to its first state: list shown, founding panel hidden, founding values reset,
// fixed words and cost filled in. ClickCloseCreateBtn returns to the same state and has to follow
// changes made here to the panels, the title or the flag ticks.
void ServerGuildListView::InitFixedObjects() {
    if (Engine::SceneObject* c = core.get())
        UI::KeyboardMover::Do(c);
    if (ListView)
        ListView->SetActive(true);
    if (CreateView)
        CreateView->SetActive(false);
    isCreate = false;
    ResetInputs();
    SetWord(titleLabel, 19383001);
    SetWord(openCreateViewLabel, 19383002);
    const Game::GameData& settings = Game::GameData::GetGameData();
    if (openCreateTips)
        openCreateTips->text(Language::GetLanguageById(19383010, settings.ServerGuildVipLimit));
    SetWord(guildName, 19383003);
    SetWord(flagName, 19383004);
    SetWord(guildNameContentLabel, 19383006);
    SetWord(flagNameContentLabel, 19383007);
    SetWord(chooseFlagBGLabel, 19383008);
    SetWord(ChooseFlagLabel, 19383009);
    SetWord(chooseLabel, 19383005);
    // The template stays hidden as the pattern for the rows; RefreshGuildList switches each copy
    // on after making it.
    if (guildTemplate)
        guildTemplate->SetActive(false);
    // Sprite names count from 1 and the list from 0, so index 0 takes "flag_serverguild_1".
    for (size_t i = 0; i < flagList.size(); ++i)
        if (flagList[i])
            flagList[i]->spriteName("flag_serverguild_" + std::to_string(i + 1));
    for (const auto& gou : flagGouList)
        if (gou)
            gou->SetActive(false);
    // Has to follow ResetInputs above, which sets the default name that is shown here.
    ShowFlagNames();
    if (spCost) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            spCost->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(settings.ServerGuildCreateCost)));
        spCost->spriteName(UI::GameResUtil::GetGameResIcon(settings.ServerGuildCreateCost));
    }
    if (lbCost)
        lbCost->text(std::to_string(settings.ServerGuildCreateCost.count));
    UI::SetLanguagePicture(m_textureBg.get(), std::string("texture/") + BACKGROUND);
}

// Replaces the rows with those of the proxy's current list. It runs when the controller reports a
// new list, and an empty list leaves an empty grid with the old rows gone.
void ServerGuildListView::RefreshGuildList() {
    const ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p)
        return;
    if (gridGuilds) {
        // The children are gathered first and destroyed in a second loop, so that no row is
        // removed from the list being walked.
        std::vector<Engine::SceneObject*> old;
        for (const auto& child : gridGuilds->children()) old.push_back(child.get());
        for (Engine::SceneObject* child : old) Engine::SceneObject::DestroyImmediate(child);
        if (guildTemplate)
            for (const auto& g : p->_listGuilds) {
                Engine::SceneObject* row =
                    Engine::SceneObject::Instantiate(guildTemplate.get(), gridGuilds.get());
                row->SetActive(true);
                if (auto* t = row->GetComponent<ServerGuildListTemplate>())
                    t->SetData(g);
            }
        if (auto* grid = gridGuilds->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    }
    // Comes after the rows have been laid out, so the new page is shown from its start and not
    // from where the last page was scrolled to.
    if (scrollViewGuilds)
        scrollViewGuilds->ResetPosition();
    // Both buttons share one condition because paging wraps round at either end: with two pages or
    // more each button leads somewhere even on the first or last page, and with fewer neither
    // does.
    const bool paging = p->_totalPage >= 2;
    if (prevButton)
        prevButton->isEnabled(paging);
    if (nextButton)
        nextButton->isEnabled(paging);
}

// Counts the children that carry the row component; other objects under the grid are left out.
size_t ServerGuildListView::RowCount() const {
    size_t n = 0;
    if (gridGuilds)
        for (const auto& child : gridGuilds->children())
            n += child->GetComponent<ServerGuildListTemplate>() != nullptr;
    return n;
}

// Finds the row by its guild id and passes the answer on, stopping at the first match. If the
// player has paged on and the guild is no longer listed, nothing happens. A row without data
// reports id 0.
void ServerGuildListView::ApplyAnswered(uint32_t guildId, bool applied) {
    if (!gridGuilds)
        return;
    for (const auto& child : gridGuilds->children())
        if (auto* t = child->GetComponent<ServerGuildListTemplate>(); t && t->GuildID() == guildId) {
            t->UpdateStatus(applied);
            return;
        }
}

// Steps forward and wraps to the first page: with 3 pages, 3 becomes 4, which is over the total,
// and so 1. The new number is stored before the request goes out, so a second quick click counts
// on from it without waiting for the answer.
void ServerGuildListView::ClickNextPage() {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p)
        return;
    p->_currentGuildPage += 1;
    if (p->_currentGuildPage > p->_totalPage)
        p->_currentGuildPage = 1;
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_GetCenterGuildList(p->_currentGuildPage);
}

// The reverse of ClickNextPage: with 3 pages, page 1 goes to 3 and page 3 to 2. The comparison
// comes before the subtraction, so the number is never lowered from 1 to 0.
void ServerGuildListView::ClickPrevPage() {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p)
        return;
    if (p->_currentGuildPage < 2)
        p->_currentGuildPage = p->_totalPage;
    else
        p->_currentGuildPage -= 1;
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_GetCenterGuildList(p->_currentGuildPage);
}

void ServerGuildListView::ClickHelpBtn() {
    UI::Alert::Help(19383068);
}

// The order decides which message the player sees, since the first failure ends the check. With a
// cost of 100, valid names, 50 owned and no picture chosen, the result is LackCost and not
// 19383014. The amount owned is passed in, while the cost and the default flag name are read from
// GameData.
uint32_t ServerGuildListView::FoundingRefusal(const std::string& name, const std::string& flag,
                                              uint32_t photo, uint32_t bg, uint64_t owned) {
    if (!UI::GameUtil::IsValidServerGuildNameName(name))
        return 19383066;
    if (!UI::GameUtil::IsValidServerGuildFlagNameName(flag))
        return 19383067;
    // Owning exactly the cost is enough.
    if (owned < Game::GameData::GetGameData().ServerGuildCreateCost.count)
        return LackCost;
    if (name.empty())
        return 19383012;
    // The untouched default counts as no flag name; it is the value ResetInputs stored.
    if (flag == Game::GameData::GetGameData().normalFlagName)
        return 19383013;
    if (photo == 0)
        return 19383014;
    if (bg == 0)
        return 19383015;
    return 0;
}

// One button with two uses, told apart by isCreate: the first click opens the founding panel and
// returns, and a later one checks the entries and sends them. ClickCloseCreateBtn clears isCreate,
// so the next click opens the panel again.
void ServerGuildListView::ClickCreateBtn() {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p)
        return;
    if (!isCreate) {
        isCreate = true;
        if (ListView)
            ListView->SetActive(false);
        if (CreateView)
            CreateView->SetActive(true);
        SetWord(titleLabel, 19383002);
        return;
    }
    const Game::GameResData& cost = Game::GameData::GetGameData().ServerGuildCreateCost;
    const uint32_t refusal =
        FoundingRefusal(p->_currentGuildName, p->_currentFlagName, p->_currentFlagPhotoID,
                        p->_currentFlagBGID, UI::GameResUtil::GetGameResCount(cost, true));
    // LackCost is a marker and not a word id, so it must be caught before the general branch below
    // looks the result up as a word.
    if (refusal == LackCost) {
        UI::UIUtil::ShowResTips(cost, Game::ResTipsType::Lack);
        return;
    }
    if (refusal != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(refusal));
        return;
    }
    if (ServerGuildController* c = ServerGuildController::Instance())
        c->SendMsg_CreateCenterGuild(p->_currentGuildName, p->_currentFlagName, p->_currentFlagPhotoID,
                                     p->_currentFlagBGID);
}

// Goes back to the list and drops what was entered, in the proxy as well as in the inputs. The
// proxy has to be reset after the inputs are emptied, because FlagNameValueChange would otherwise
// leave an empty flag name there in place of the default.
void ServerGuildListView::ClickCloseCreateBtn() {
    isCreate = false;
    if (ListView)
        ListView->SetActive(true);
    if (CreateView)
        CreateView->SetActive(false);
    SetWord(titleLabel, 19383001);
    ResetInputs();
    if (guildNameInput)
        guildNameInput->value("");
    if (flagNameInput)
        flagNameInput->value("");
    ResetInputs();  // emptying the inputs reported their change
    SetWord(guildNameContentLabel, 19383006);
    SetWord(flagNameContentLabel, 19383007);
    for (const auto& gou : flagGouList)
        if (gou)
            gou->SetActive(false);
    // Comes after the last reset, so the flags show the default name again.
    ShowFlagNames();
}

// Copies each edit to the proxy at once; ClickCreateBtn reads the name from there and not from the
// input.
void ServerGuildListView::GuildNameValueChange() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance(); p && guildNameInput)
        p->_currentGuildName = guildNameInput->value();
}

// Same path as the guild name, but the flag pictures are redrawn too, as they show this text.
void ServerGuildListView::FlagNameValueChange() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance(); p && flagNameInput)
        p->_currentFlagName = flagNameInput->value();
    ShowFlagNames();
}

// Stores the picture number, _currentFlagPhotoID, and moves the tick to it. n counts from 1, so 3
// ticks index 2. A zero or a number past the list is refused before n - 1 is used as an index, and
// a click on the picture already chosen changes nothing.
void ServerGuildListView::ClickChooseBGBtn(uint32_t n) {
    ServerGuildProxy* p = ServerGuildProxy::Instance();
    if (!p || n == p->_currentFlagPhotoID || n == 0 || n > flagGouList.size())
        return;
    p->_currentFlagPhotoID = n;
    for (const auto& gou : flagGouList)
        if (gou)
            gou->SetActive(false);
    if (flagGouList[n - 1])
        flagGouList[n - 1]->SetActive(true);
}

// Opens the separate flag screen. This view does not set _currentFlagBGID itself, and founding is
// refused with 19383015 while it is 0.
void ServerGuildListView::ClickChooseFlagBG() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(FlagViewPath);
}

void ServerGuildListView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::ServerGuild::View
