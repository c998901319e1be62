/*
 * Fills one chat row for a line from another player or the system and decides what a tap on its
 * task notice opens. SetData binds the layout, keeps the line in chatInfoTemp and draws it; a null
 * line leaves the row as it was. OpenNotice later hands chatInfoTemp to the chat model to find the
 * notice behind it, so it depends on SetData having run first. Notices that lead to the seven-day
 * function take a further path through OpenPersonalSevenDays.
 */
#include "social/chat/ChatOtherTemplateView.h"

#include <algorithm>

#include "economy/sevendays/SevenDayType.h"
#include "economy/sevendays/SevendaysAwardController.h"
#include "economy/sevendays/SevendaysAwardProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "social/chat/ChatItemView.h"
#include "social/chat/ChatView.h"
#include "social/chat/NoticeNewData.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/NationalSpriteTemp.h"

namespace Zel::Chat::View {

using Game::EChatSubType;
using Game::FunctionType;
using GameBase::MDebug;

void ChatOtherTemplateView::Awake() {
    ChatLineTemplate::Awake();
    RegisterMessage("ClickHead", [this](const Engine::MessageArg&) {
        if (ChatView* window = ChatView::Instance())
            window->ClickPlayerHeadHandler(this);
    });
}

void ChatOtherTemplateView::SetData(const Model::ChatLine& chatInfo, const std::string& titleStr) {
    if (!chatInfo)
        return;
    Bind();
    spriteVipTag = vipTagSprite;
    labelLV = levelLabel;
    labelName = titleLabel;
    // This label is looked up by name and not taken from a bound member; once found it is kept, so
    // later calls skip the search.
    if (!labelServerName)
        labelServerName = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("labelServerName");
    // OpenNotice finds the notice by the identity of this object, so the shared pointer itself is
    // kept, not a copy of the line.
    chatInfoTemp = chatInfo;
    if (chatInfo->srcphoto() != 0 && spriteIcon)
        UI::UIUtil::SetHeroPhoto(spriteIcon.get(), chatInfo->srcphoto());
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (spriteVipTag)
        spriteVipTag->gameObject()->SetActive(chatInfo->viplevel() != 0 && game && game->ShowVip());
    if (labelLV)
        labelLV->text(std::to_string(chatInfo->srclevel()));
    const bool system = chatInfo->issystem() == 1;
    if (labelName) {
        // A system line shows an empty name even when a title is passed; for a player the title
        // wins over srcname.
        labelName->text(system ? std::string() : (titleStr.empty() ? chatInfo->srcname() : titleStr));
        labelName->color(Rgb(44, 45, 46));
    }
    if (labelServerName)
        labelServerName->gameObject()->SetActive(false);
    if (nationalSprite)
        nationalSprite->setInfo(chatInfo->nationalid(), false);
    const std::string text = FillBody(chatInfo, false);
    ShowBody(text, system && chatSubType != EChatSubType::SecretWord ? Rgb(140, 35, 0) : Rgb(80, 37, 7));
}

void ChatOtherTemplateView::OpenPersonalSevenDays(std::optional<uint32_t> event) {
    using SevendaysAward::View::SevenDayType;
    SevendaysAward::Model::SevendaysAwardProxy* sevenDays =
        SevendaysAward::Model::SevendaysAwardProxy::Instance();
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!event || !sevenDays || !game)
        return;
    const std::vector<int32_t>& open = sevenDays->GetIndividualityList();
    // The list is signed and the event unsigned, so the search compares as 64-bit: event
    // 4294967295 can't match an entry of -1.
    const auto it = std::find(open.begin(), open.end(), static_cast<int64_t>(*event));
    if (it == open.end() || !game->FunctionIsOpen(FunctionType::SevendaysUnit))
        return;
    // The personal windows are kinds 1 to 4, in the order of the open list.
    const auto position = static_cast<int32_t>(it - open.begin()) + 1;
    // The window follows from the place in the list, not from the event's id: the third open event
    // gives position 3, while a fifth has no window and is only logged.
    if (position > static_cast<int32_t>(SevenDayType::IndividualityFour)) {
        MDebug::LogWarning("task notice of personal seven-day event " + std::to_string(*event) +
                           " past the fourth window ignored");
        return;
    }
    SevendaysAward::Controller::SevendaysAwardController::OpenSevendaysWindow(
        static_cast<SevenDayType>(position));
}

void ChatOtherTemplateView::OpenNotice() {
    Model::ChatProxy* chat = Model::ChatProxy::Instance();
    const auto* notice = chat ? chat->GetNoticeTaskByChatInfo(chatInfoTemp) : nullptr;
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!notice || !game)
        return;
    auto row = Model::NoticeNewData::GetItemData(notice->noticeid());
    // A function named by the notice's row wins. 0, which a missing row also gives, means that the
    // target is worked out from the task type and parameters below.
    uint32_t function = row ? row->Functionid : 0;
    const auto& params = notice->params();
    if (function == 0) {
        if (params.empty()) {
            MDebug::LogWarning("task notice tap without parameters ignored");
            return;
        }
        if (notice->tasktype() == 173) {
            if (params[0] == 1) {
                function = static_cast<uint32_t>(FunctionType::Explore);
            } else if (params[0] == 2) {
                if (params.size() < 2) {
                    MDebug::LogWarning("task notice tap without its equipment ignored");
                    return;
                }
                // The second parameter is looked up as equipment: a treasure opens Treasure, while
                // other equipment, or an id without a row, opens BagNew_Equip.
                auto equip = Hero::Model::EquipNewData::GetEquipNewData(params[1]);
                function = static_cast<uint32_t>(equip && equip->IsTreasure() ? FunctionType::Treasure
                                                                              : FunctionType::BagNew_Equip);
            }
        } else if (notice->tasktype() == 172) {
            if (params[0] == 1)
                function = static_cast<uint32_t>(FunctionType::Explore);
            else if (params[0] == 2)
                function = static_cast<uint32_t>(FunctionType::BagNew_Hero);
        }
        // Other task types, and first parameters other than 1 or 2, leave the function at 0, so
        // the tap does nothing.
        if (function == 0)
            return;
    }
    if (function == static_cast<uint32_t>(FunctionType::SevendaysUnit)) {
        // Here the first parameter is the event's id. A row that names the function itself can
        // come with no parameters; the empty optional then makes the call return without opening a
        // window.
        OpenPersonalSevenDays(params.empty() ? std::nullopt : std::optional<uint32_t>(params[0]));
        return;
    }
    game->OpenFunctionWindow(static_cast<FunctionType>(function), 0);
}

}  // namespace Zel::Chat::View
