/*
 * Forwards requests from the hero screens to functions that higher features install, so these
 * screens need not include those features. Each link is a public static std::function that the
 * installer assigns directly, and each has a method that checks it before calling. When a link is
 * empty the method logs a warning and returns, so the caller gets no sign of it.
 */
#include "hero/view/HeroScreenLinks.h"

#include "framework/log/MDebug.h"

namespace Zel::Hero::View {

// These links are thread-local and start empty on every thread, so they must be installed on the
// thread that runs the hero screens.
thread_local std::function<void(const std::vector<uint32_t>&, const std::vector<uint32_t>&)>
    HeroScreenLinks::changeFormation;
thread_local std::function<void(const Game::GameResData&, const std::string&)> HeroScreenLinks::openAccessWay;
thread_local std::function<void(HeroScreenLinks::Hero)> HeroScreenLinks::openFateDetail;
thread_local std::function<void()> HeroScreenLinks::openArrangeMain;
thread_local std::function<void(const std::vector<HeroScreenLinks::Hero>&, uint32_t, int32_t,
                                HeroScreenLinks::Hero, HeroScreenLinks::Chosen)>
    HeroScreenLinks::openHeroList;
thread_local std::function<void(HeroScreenLinks::Hero, int32_t, std::function<void(int32_t)>)>
    HeroScreenLinks::openWingsActivate;

namespace {
// The argument completes the sentence, as in "hero screens: nothing installed to open the hero
// list". Returning void lets callers log and leave in one return statement.
void Missing(const char* what) {
    GameBase::MDebug::LogWarning(std::string("hero screens: nothing installed to ") + what);
}
}  // namespace

void HeroScreenLinks::ChangeFormation(const std::vector<uint32_t>& sortie,
                                      const std::vector<uint32_t>& support) {
    // Calling an empty std::function would throw std::bad_function_call, hence this test here and
    // in the methods below.
    if (!changeFormation)
        return Missing("change the formation");
    changeFormation(sortie, support);
}

void HeroScreenLinks::OpenAccessWay(const Game::GameResData& res, const std::string& title) {
    if (!openAccessWay)
        return Missing("show the ways of getting a resource");
    openAccessWay(res, title);
}

// The hero arrives by value and is moved on, so the link receives its own share of ownership.
void HeroScreenLinks::OpenFateDetail(Hero hero) {
    if (!openFateDetail)
        return Missing("show the fate details");
    openFateDetail(std::move(hero));
}

void HeroScreenLinks::OpenArrangeMain() {
    if (!openArrangeMain)
        return Missing("open the formation screen");
    openArrangeMain();
}

// Without a link, chosen is dropped and never called, so a caller must not wait for it. The
// candidates go through by reference: a link that needs the list after the call returns has to
// copy it.
void HeroScreenLinks::OpenHeroList(const std::vector<Hero>& candidates, uint32_t arrangeType, int32_t index,
                                   Hero inPlace, Chosen chosen) {
    if (!openHeroList)
        return Missing("open the hero list");
    openHeroList(candidates, arrangeType, index, std::move(inPlace), std::move(chosen));
}

// As with the hero list, done is not run when the link is empty, so the tab is not shown by this
// path.
void HeroScreenLinks::OpenWingsActivate(Hero hero, int32_t tab, std::function<void(int32_t)> done) {
    if (!openWingsActivate)
        return Missing("open the wings activation");
    openWingsActivate(std::move(hero), tab, std::move(done));
}

}  // namespace Zel::Hero::View
