/*
 * Plays one story's dialogue. Start loads the row, then ShowNextLine takes a line, sets up
 * speaker, voice and name, and starts the ShowDialog coroutine, which types the text and schedules
 * the next CheckStoryDailog or CloseHandler. They share the list of remaining lines, the finished
 * flag and the current speed, which the coroutine rereads at each step so that a tap works
 * mid-line. A tap on a finished line goes on without waiting for the timer. The story id must be
 * set before Start.
 */
#include "campaign/story/StoryView.h"

#include <cmath>
#include <sstream>

#include "battle/soldier/SoldierInstance.h"
#include "engine/device/AudioSink.h"
#include "engine/motion/TweenAlpha.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "ui/UIMgr.h"
#include "ui/effect/RenderChanger.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/GameUtil.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Story {

namespace {
constexpr int UI_LAYER = 5;

// A global setting straight from the settings text: the game core's settings class does not hold the text
// speeds and times ("UpSpeed", "DefaultSpeed", "SpaceTime", "EndTime").
template <class T>
T Setting(const char* key, T fallback) {
    auto text = GameBase::Language::Language::Load<std::string>(Game::GameData::PATH);
    if (!text)
        return fallback;
    std::istringstream lines(*text);
    std::string line;
    // The comma keeps a key from matching a longer one that starts with it. For "EndTime" the line
    // "EndTime,3" yields 3, while "EndTime2,3" is passed over. The first matching line decides,
    // even when its value does not parse.
    const std::string head = std::string(key) + ",";
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.rfind(head, 0) != 0)
            continue;
        if (auto value = Game::CSVCells::TryParse<T>(line.substr(head.size())))
            return *value;
        GameBase::MDebug::LogWarning(std::string("global setting ") + key + " is not a number: " + line);
        return fallback;
    }
    return fallback;
}

// The first `count` characters of a UTF-8 text, and its length in characters.
size_t CharCount(const std::string& text) {
    size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}
// Cuts at the first byte of the character after the last wanted one, so no character is split.
// With "aéb" and count 2 the cut falls at byte 3. A count at or above the length returns the whole
// text.
std::string FirstChars(const std::string& text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

Engine::UITexture* PictureOf(Engine::SceneObject* container) {
    return container ? container->GetComponentInChildren<Engine::UITexture>() : nullptr;
}
Battle::Soldier::SoldierInstance* FigureOf(Engine::SceneObject* container) {
    return container ? container->GetComponentInChildren<Battle::Soldier::SoldierInstance>() : nullptr;
}
}  // namespace

void StoryView::Awake() {
    Engine::SceneObject* root = gameObject();
    core = root->Find("core");
    goLeft = root->Find("core/goLeft");
    goRight = root->Find("core/goRight");
    goTag = root->Find("core/goTag");
    leftName = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/leftName");
    labelContent = Engine::UIBinder(root).TryGet<Engine::UILabel>("core/labelContent");
    RegisterMessage("ClickScreenHandler", [this](const Engine::MessageArg&) { ClickScreenHandler(); });
    _storyDialogList.emplace();
    mUseTexutreHero = Game::GameData::GetGameData().storyHeroType == 0;
}

void StoryView::Start() {
    if (goTag)
        goTag->SetActive(false);
    Initialize();
    CheckStoryDailog();
}

void StoryView::Initialize() {
    bClose = false;
    _curStoryData = StoryData::GetStoryData(_uiStoryId);
    if (!_curStoryData) {
        GameBase::MDebug::LogError("StoryView::Initialize is Failed... ID: = " + std::to_string(_uiStoryId));
        // Nothing to show: the next tap closes the view and runs the completion action.
        _storyDialogList.reset();
        _bShowDialogFinish = true;
        return;
    }
    _storyDialogList = _curStoryData->listDialog;
    fShowDialogMaxSpeed = Setting<uint16_t>("UpSpeed", 0);
    fShowDialogDefaultSpeed = Setting<uint16_t>("DefaultSpeed", 0);
    fStoryIntervalTime = Setting<float>("SpaceTime", 0);
    fCloseDialogTime = Setting<float>("EndTime", 0);
    _fShowDialogCurSpeed = fShowDialogDefaultSpeed;
    _bShowDialogFinish = false;
    mModelIdLeft = 0;
    mModelIdRight = 0;
}

// Reached from Start, from the timer and from a tap. The running coroutine is stopped first, or
// two of them would write to the same label.
void StoryView::CheckStoryDailog() {
    if (_typewriter)
        StopCoroutine(_typewriter);
    _typewriter = {};
    _currentContent.clear();
    ShowNextLine();
}

void StoryView::ShowNextLine() {
    if (!LinesRemain())
        return;
    // A copy, because the entry is erased from the list further down.
    const StoryDialog line = _storyDialogList->front();
    const bool isMainHero = line.uiHeroID == StoryDialog::MAIN_HERO_ID;
    const uint32_t heroId = isMainHero ? UI::GameUtil::GetMainHeroId() : line.uiHeroID;
    // Cleared even when the speaker is unknown, so that ShowDialog does not wait on the previous
    // line's voice. For an unknown speaker the figures and the name stay as they were, but the
    // text is still typed.
    _voice.clear();
    _audioSourceVoice = nullptr;
    if (auto hero = Hero::Model::HeroData::GetHeroData(heroId)) {
        Engine::SceneObject* voiceOwner = labelContent ? labelContent->gameObject() : gameObject();
        Engine::AudioSink::Get().Stop(voiceOwner);
        const std::string voice = "/story/story_" + std::to_string(line.uiLanguageID);
        if (UI::SoundMgr::PlayEff(voiceOwner, voice)) {
            _voice = UI::SoundMgr::FullName(voice);
            _audioSourceVoice = voiceOwner;
        }
        if (line.eDirection == EStoryDirection::Right) {
            RefreshModel(goRight.get(), heroId, 2);
            PlayCartton(goRight.get(), 20);
            SetGrey(goLeft.get());
        } else if (line.eDirection == EStoryDirection::Left) {
            RefreshModel(goLeft.get(), heroId, 1);
            PlayCartton(goLeft.get(), -20);
            SetGrey(goRight.get());
        }
        if (leftName) {
            const Game::GameProxy* proxy = Game::GameProxy::Instance();
            if (isMainHero && proxy && proxy->playerInfo())
                leftName->text(proxy->playerInfo()->playerName);
            else
                leftName->text(GameBase::Language::Language::GetLanguageById(hero->heroNameWordsId));
        }
    }
    _currentContent = GameBase::Language::Language::GetLanguageById(line.uiLanguageID);
    _fShowDialogCurSpeed = fShowDialogDefaultSpeed;
    _typewriter = StartCoroutine(ShowDialog(), "ShowDialog");
    _storyDialogList->erase(_storyDialogList->begin());
    _bShowDialogFinish = false;
    if (_storyDialogList->empty())
        _storyDialogList.reset();  // marks the last line
    if (labelContent)
        labelContent->text("");
}

// Position 1 is the left side, any other the right. The side is rebuilt only when its hero
// changes; the colour is restored on each call, because SetGrey may have dimmed a speaker that is
// kept.
void StoryView::RefreshModel(Engine::SceneObject* container, uint32_t heroId, int position) {
    if (!container)
        return;
    uint32_t& shown = position == 1 ? mModelIdLeft : mModelIdRight;
    if (shown != heroId) {
        shown = heroId;
        (position == 1 ? m_leftBuilds : m_rightBuilds)++;
        // Runs backwards because each immediate destruction shortens the child list.
        for (int i = container->childCount() - 1; i >= 0; --i)
            Engine::SceneObject::DestroyImmediate(container->GetChild(i));
        auto* own = gameObject()->GetComponent<Engine::UIPanel>();
        const int viewOrder = own ? own->sortingOrder() : 0;
        Engine::SceneObject* panelObject = core ? core->Find("Panel") : nullptr;
        auto* panel = panelObject ? panelObject->GetComponent<Engine::UIPanel>() : nullptr;
        if (mUseTexutreHero) {
            auto hero = Hero::Model::HeroData::GetHeroData(heroId);
            if (Engine::SceneObject* picture = Hero::Model::HeroUtil::LoadHeroBodyB1(hero.get())) {
                picture->SetParent(container, false);
                picture->SetLayerRecursively(UI_LAYER);
            }
        } else {
            CreateSpeakerModel(container, heroId, position, viewOrder);
        }
        // Keeps this panel above the speaker: with the view at order 10, a 3D figure gets 11 and
        // the panel 12.
        if (panel)
            panel->sortingOrder(viewOrder + 2);
    }
    if (Engine::UITexture* texture = PictureOf(container))
        texture->color(UI::UIUtil::NormalColor);
    if (Battle::Soldier::SoldierInstance* figure = FigureOf(container))
        figure->Gray(false);
}

void StoryView::CreateSpeakerModel(Engine::SceneObject* container, uint32_t heroId, int position,
                                   int viewOrder) {
    auto hero = Hero::Model::HeroInfo::GetMockInitHeroInfo(heroId);
    if (!hero || !hero->data) {
        GameBase::MDebug::LogWarning("StoryView: no figure for hero " + std::to_string(heroId));
        return;
    }
    Battle::Soldier::SoldierInstance* si =
        Battle::Soldier::SoldierInstance::CreateSoldierInstance(hero, "idle");
    if (!si)
        return;
    Engine::SceneObject* figure = si->gameObject();
    figure->SetParent(container, false);
    figure->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(viewOrder + 1);
    UI::TransformUtil::SetLayerRecursion(figure, UI_LAYER);
    figure->localPosition({0, -200, 0});
    figure->localScale({150, 150, 150});
    // The two angles mirror each other, 20 degrees to either side of 180.
    figure->localEulerAngles({0, position == 1 ? 160.0f : 200.0f, 0});
    si->PlayAni("idle");
}

void StoryView::SetGrey(Engine::SceneObject* container) {
    if (Engine::UITexture* texture = PictureOf(container))
        texture->color(UI::UIUtil::GrayColor);
    if (Battle::Soldier::SoldierInstance* figure = FigureOf(container))
        figure->Gray(true);
}

// Slides the speaker from x to the centre, so 20 comes in from the right and -20 from the left.
// Only a picture also fades in, from about 0.7 to full alpha.
void StoryView::PlayCartton(Engine::SceneObject* container, float x) {
    if (!container)
        return;
    container->localPosition({x, 0, 0});
    if (Engine::UITexture* texture = mUseTexutreHero ? PictureOf(container) : nullptr) {
        texture->alpha(SLIDE_START_ALPHA);
        Engine::TweenAlpha::Begin(texture->gameObject(), SLIDE_SECONDS, 1.0f);
    }
    if (auto* tween = Engine::TweenPosition::Begin(container, SLIDE_SECONDS, {0, 0, 0})) {
        // Setting the start and rewinding makes the slide run in full again when the same side
        // speaks twice in a row.
        tween->from = {x, 0, 0};
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

Engine::Task StoryView::ShowDialog() {
    // A tap can start this line while the previous line's timer is still pending. Left alone, that
    // timer would skip this line or close the view early. The names must match those given to
    // Invoke below.
    CancelInvoke("CloseHandler");
    CancelInvoke("CheckStoryDailog");
    if (goTag)
        goTag->SetActive(false);
    // Lets ShowNextLine finish first: it starts this coroutine before it erases the line, resets
    // the finished flag and empties the label.
    co_await Engine::EndOfFrame();
    float accumulated = 0;
    const size_t total = CharCount(_currentContent);
    size_t shown = 0;
    while (shown < total) {
        if (_fShowDialogCurSpeed <= 0) {
            // A speed of 0 would never show a character and the story would never end: show the line whole.
            shown = total;
            if (labelContent)
                labelContent->text(_currentContent);
            break;
        }
        // Speed is in characters per second, gathered until at least one is due. At speed 20 a
        // step adds 0.5, so a character appears every second step. The fraction left after a
        // release is dropped: at speed 100 a step adds 2.5 and shows 2.
        accumulated += _fShowDialogCurSpeed * TYPE_STEP;
        if (accumulated >= 1) {
            shown = std::min(total, shown + static_cast<size_t>(std::floor(accumulated)));
            accumulated = 0;
            if (labelContent)
                labelContent->text(FirstChars(_currentContent, shown));
        }
        co_await Engine::WaitSeconds(TYPE_STEP);
    }
    // Set before the wait for the voice, so a tap can move on while the voice is still playing.
    _bShowDialogFinish = true;
    bool waitedForVoice = false;
    while (!_voice.empty() && _audioSourceVoice && _audioSourceVoice->activeInHierarchy() &&
           Engine::AudioSink::Get().IsPlaying(_audioSourceVoice.get(), _voice)) {
        waitedForVoice = true;
        co_await Engine::NextFrame();
    }
    const bool more = LinesRemain();
    // The short delay applies only if the voice outlasted the typing. With SpaceTime 2, a line
    // whose voice has already ended waits 2 seconds, and one still speaking waits 0.2 seconds
    // after the sound stops.
    const float delay = waitedForVoice ? VOICE_DELAY : (more ? fStoryIntervalTime : fCloseDialogTime);
    if (more)
        Invoke("CheckStoryDailog", delay, [this] { CheckStoryDailog(); });
    else
        Invoke("CloseHandler", delay, [this] { CloseHandler(); });
    if (goTag)
        goTag->SetActive(true);
}

void StoryView::ClickScreenHandler() {
    if (bClose)
        return;
    if (LinesRemain()) {
        // On a finished line this has no lasting effect, since ShowNextLine puts the default speed
        // back for the next line.
        _fShowDialogCurSpeed = fShowDialogMaxSpeed;
        if (_bShowDialogFinish) {
            CheckStoryDailog();
            UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIClickOn, gameObject());
        }
        return;
    }
    // No lines are left here, so the last one is on screen or the row was not found. The latter
    // sets the finished flag in Initialize, so the first tap closes.
    if (_bShowDialogFinish) {
        UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIClickOn, gameObject());
        CloseHandler();
    } else {
        _fShowDialogCurSpeed = fShowDialogMaxSpeed;
    }
}

void StoryView::CloseHandler() {
    // Makes ClickScreenHandler ignore further taps while the view is going away.
    bClose = true;
    if (labelContent)
        labelContent->text("");
    RealClose();
}

void StoryView::RealClose() {
    // Take the action first: closing may destroy this view at once.
    std::function<void()> finish = std::move(finishStroyDailog);
    finishStroyDailog = nullptr;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
    if (finish)
        finish();
}

void StoryView::OnDestroy() {
    _curStoryData.reset();
    _storyDialogList.reset();
    _currentContent.clear();
    _bShowDialogFinish = false;
    if (goLeft)
        goLeft->SetActive(true);
    if (goRight)
        goRight->SetActive(true);
    // Keeps the coroutine from resuming on a destroyed view.
    if (_typewriter)
        StopCoroutine(_typewriter);
    bClose = false;
}

}  // namespace Zel::Story
