/*
 * Drives a page by broker messages and by switching its wrapper on and off. DiaryPage notes the
 * hooks it gets, and the tests compare the collected words, so both the hooks and their order are
 * checked. The hangar's start message must come before a showing counts.
 */
#include "game/hangar/HangarPage.h"

#include "game/core/messages/GlobalMessages.h"
#include "game/core/messages/MessageBroker.h"
#include "support/Frames.h"

#include <gtest/gtest.h>

namespace {

/// Writes down the hooks that it gets.
class DiaryPage : public HangarPage {
public:
    // Taking the story empties it, so the next expectation sees just the hooks that came after.
    std::string TakeStory() { return std::exchange(story, ""); }

private:
    void Init() override { Note("init"); }
    void Show() override { Note("show"); }
    void Hide() override { Note("hide"); }
    void ProfileChanged() override { Note("profile"); }

    void Note(std::string_view hook)
    {
        if (!story.empty())
            story += ' ';
        story += hook;
    }

    std::string story;
};

REGISTER_COMPONENT(DiaryPage);

struct PageInHangar : testing::Test {
    /// A page that wakes with its wrapper hidden, as pages do before the hangar has started.
    Ref<DiaryPage> WakePage()
    {
        const Ref<SceneObject> object = SceneObject::Create("Page");
        // The object sleeps while the page is added and constructed; otherwise the page could wake
        // without its broker.
        object->SetActive(false);
        wrapper = SceneObject::Create("Wrapper", object);
        wrapper->SetActive(false);
        const Ref<DiaryPage> page = object->Add<DiaryPage>();
        page->Construct(broker.get(), nullptr, nullptr);
        object->SetActive(true);
        RunFrames(1);
        return page;
    }

    std::shared_ptr<IMessageBrokerGlobal> broker = std::make_shared<IMessageBrokerGlobal>();
    Ref<SceneObject> wrapper;
};

TEST_F(PageInHangar, AHiddenPageIsReadiedAtTheHangarsStartAndShownOnlyWhenItsWrapperIs)
{
    const Ref<DiaryPage> page = WakePage();
    wrapper->SetActive(true);
    wrapper->SetActive(false);
    EXPECT_EQ(page->TakeStory(), "") << "nothing before the hangar has started";

    broker->Publish(AfterHangarInitMessage{});
    // A repeated start message must not ready the page again.
    broker->Publish(AfterHangarInitMessage{});
    EXPECT_EQ(page->TakeStory(), "init profile");

    wrapper->SetActive(true);
    EXPECT_EQ(page->TakeStory(), "show");
    EXPECT_TRUE(page->IsVisible());
    wrapper->SetActive(false);
    EXPECT_EQ(page->TakeStory(), "hide");
}

TEST_F(PageInHangar, ProfilesThatCameWhileItWasHiddenRefreshItOnceAtItsNextShowing)
{
    const Ref<DiaryPage> page = WakePage();
    broker->Publish(AfterHangarInitMessage{});
    page->TakeStory();

    broker->Publish(ProfileInfoLoadedFromServerMessage{});
    broker->Publish(ProfileInfoLoadedFromServerMessage{});
    wrapper->SetActive(true);
    // Two profiles leave one refresh, and it comes before the page is shown.
    EXPECT_EQ(page->TakeStory(), "profile show");

    // A shown page refreshes itself, if it wants to.
    broker->Publish(ProfileInfoLoadedFromServerMessage{});
    // The profile published while the page was visible gives no hook and is not kept for the next
    // showing either.
    wrapper->SetActive(false);
    wrapper->SetActive(true);
    EXPECT_EQ(page->TakeStory(), "hide show");
}

} // namespace
