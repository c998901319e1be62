#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/Color.h"
#include "engine/Vector.h"
#include "framework/Hook.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
}

namespace Zel::UI {

class SelectView;
class TextView;

// Dialogs, waiting and mask views and flying texts, through the view manager. Without a view manager the
// calls log an error and return null.
class Alert {
public:
    static constexpr const char* AUTO_FIND_PATH_VIEW = "ui/home/auto_findpath_view";
    static constexpr const char* FLY_WORD_NAME = "fly_word";

    // The confirm dialog on the Select layer with a confirm button that runs `confirm`, and neither a cancel
    // nor a close button.
    static SelectView* Confirm(const std::string& title, const std::string& content,
                               std::function<void()> confirm);
    // The same with the confirm button labelled `confirmText`, and a close button that only closes.
    static SelectView* Confirm(const std::string& title, const std::string& content,
                               const std::string& confirmText, std::function<void()> confirm);
    // The dialog showing a cost (none: no cost line), with a cancel button when `cancel` is given.
    static SelectView* Confirm(const std::string& title, const std::string& content,
                               std::optional<Game::GameResData> cost, std::function<void()> confirm,
                               std::function<void()> cancel = {});
    // Confirm and cancel buttons with their labels and actions (either action may be empty).
    static SelectView* Confirm(const std::string& title, const std::string& content,
                               const std::string& confirmText, const std::string& cancelText,
                               std::function<void()> confirm, std::function<void()> cancel);
    // A confirm and a close button, no cancel button; an empty action only closes.
    static SelectView* ConfirmWithClose(const std::string& title, const std::string& content,
                                        std::function<void()> confirm, std::function<void()> close);
    // The notice "ui/alert/alert_error_view" with the text.
    static TextView* ConfirmFunctionNotAvailable(const std::string& text);
    // The help view "ui/help_view" with the word's text.
    static TextView* Help(uint32_t wordId);

    // Flies the text as an error (white, size 26) and plays the interface error sound (GameData.soundUIErr).
    static void FlyWordErr(const std::string& text);
    // The usual answer to a reply whose ret is not 0: closes the mask when asked and flies the word whose id
    // is the code. Returns whether the reply was a refusal.
    static bool FlyRetErr(uint32_t ret, bool hideMask = false);
    // Flies the text as an information.
    static void FlyWordsB(const std::string& text);
    // Queues a flying attribute text; the queue plays them one after another.
    static void FlyWordsProperty(const std::string& text);
    static void FlyWordsProperty(const std::string& text, Engine::Vector3 position, int fontSize = 26,
                                 Engine::Color fontColor = Engine::Color(1, 1, 1, 1),
                                 Engine::Color effectColor = Engine::Color(0, 0, 0, 1),
                                 Engine::SceneObject* parent = nullptr, std::function<void()> callBack = {});
    // Drops the queued attribute texts not yet shown.
    static void StopEffCQueue();

    // The waiting view in the loading layer, without a description.
    static Engine::SceneObject* ShowWaitingView();
    // Closes the waiting view; nothing happens when it isn't open.
    static void HideWaitingView();
    // The input-blocking mask in the loading layer for that many seconds of real time (the largest float, the
    // default: until something closes it).
    static Engine::SceneObject* ShowMaskView(float seconds = std::numeric_limits<float>::max());
    static void HideMaskView();
    // Opens the auto-walk notice on the fly-word layer, or closes it.
    static Engine::SceneObject* ShowAutoFindPathView(bool show);

    // The buy prompt for one item of the recharge shop with a text (the items feature installs it; without
    // it the request is logged).
    using BuyGameResHandler = std::function<void(const std::string& text, const Game::GameResData& res)>;
    ZEL_HOOK static thread_local BuyGameResHandler showBuyGameRes;
    static void ShowBuyGameRes(uint32_t textWord, const Game::GameResData& res);
    // The energy item (121000070) for sale, with the caller's word as the text.
    static void ShowBuyEnergy(uint32_t titleWord);

    // The interface error sound's path (GameData.soundUIErr).
    static std::string ErrorSound();
};

}  // namespace Zel::UI
