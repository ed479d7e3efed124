/*
 * Packs users' pictures into one atlas texture and tells callers which cell holds theirs. A first
 * request takes the next free cell and schedules a download; requests for the same user meanwhile
 * join that cell's queue. When the download ends, the picture is painted into the cell and the
 * queue is answered.
 */
#include "game/social/avatars/Registry.h"

#include "engine/base/Numbers.h"
#include "engine/content/Fields.h"
#include "engine/render/Texture.h"
#include "engine/widgets/SpriteSheet.h"
#include "game/core/tools/PictureTools.h"
#include "game/social/avatars/DownloadTask.h"

namespace Avatars {

REGISTER_COMPONENT(Registry);

namespace {

// Equals the cells of the default sizes: 1152 / 50 gives 23 whole cells across, and 23 * 23 = 529.
constexpr int MAX_AVATARS = 529;
constexpr int MAX_PARALLEL_DOWNLOADS = 20;

} // namespace

Ref<Registry> Registry::Instance()
{
    return instance ? instance : SceneObject::Create("AvatarsRegistry")->Add<Registry>();
}

void Registry::Describe(Fields& field)
{
    field("avatarSize", avatarSize);
    field("atlasSize", atlasSize);
}

void Registry::OnWake()
{
    // A second registry removes its whole object and leaves `instance` pointing at the first.
    if (instance)
        return Object().Destroy();
    instance = this;
    Object().Root()->KeepAcrossScenes();

    sheduler = Object().Get<Sheduler::TasksSheduler>();
    if (!sheduler) {
        sheduler = Sheduler::TasksSheduler::Create(Object());
        // The limit is set only on a scheduler made here; one already on the object keeps its own.
        sheduler->maxParallelTasks = MAX_PARALLEL_DOWNLOADS;
    }
}

const std::shared_ptr<SpriteSheet>& Registry::Collection()
{
    if (!atlas)
        CutAtlas();
    return spriteCollection;
}

void Registry::CutAtlas()
{
    atlas = std::make_shared<Texture>(atlasSize, atlasSize, TextureFormat::Rgb);

    std::vector<SpriteSheet::Region> regions;
    const int cellsAcross = Divide(atlasSize, avatarSize);
    for (int column = 0; column < cellsAcross; ++column) {
        for (int row = 0; row < cellsAcross; ++row) {
            // Rows count from the top while y counts from the bottom. At the default sizes row 0
            // has y = 1152 - 50 = 1102 and row 22 has y = 2.
            const RegistryRecord cell{.x = column * avatarSize, .y = atlasSize - (row + 1) * avatarSize};
            const Vector2 corner(cell.x, cell.y);
            regions.push_back({fmt::format("{}_{}", column + 1, row + 1),
                               Rect::FromMinMax(corner, corner + static_cast<float>(avatarSize))});
            // Regions and cells are added in the same order, so one index serves both.
            // `SpriteAvatar` relies on this when it looks up a sprite by the record's index.
            atlasIndex.push_back(cell);
        }
    }
    spriteCollection = SpriteSheet::Make(atlas, regions);
}

void Registry::GetAvatar(SocialPlatform platform, const std::string& uid, AvatarCallback callback)
{
    // The cells exist only after the cut; without it the capacity test below would see none and
    // report a full atlas.
    if (!atlas)
        CutAtlas();
    for (int index = 0; index < cellsHandedOut; ++index) {
        RegistryRecord& cell = atlasIndex[index];
        // A loaded cell answers at once, and one still downloading queues the callback, so no
        // second download starts.
        if (cell.platform == platform && cell.uid == uid)
            return cell.loaded ? callback(true, RecordOf(index)) : cell.waiting.push_back(std::move(callback));
    }
    if (cellsHandedOut >= std::min(MAX_AVATARS, CountOf(atlasIndex))) {
        Logger::Warning("Avatars atlas overload");
        return callback(false, nullptr);
    }

    // The cell is claimed and the callback queued before the download is scheduled, so the
    // completion finds both in place.
    const int index = cellsHandedOut++;
    RegistryRecord& cell = atlasIndex[index];
    cell.platform = platform;
    cell.uid = uid;
    cell.waiting.push_back(std::move(callback));
    const DownloadTask::Completion completion(
        this, [this, index](const std::shared_ptr<Texture>& picture) { OnAvatarLoaded(index, picture); });
    sheduler->Shedule(std::make_shared<DownloadTask>(platform, uid, completion));
}

std::shared_ptr<AvatarRecord> Registry::RecordOf(int index)
{
    RegistryRecord& cell = atlasIndex[index];
    // The cell holds its record weakly: callers share one while somebody keeps it, and after that
    // a new one is made.
    std::shared_ptr<AvatarRecord> record = cell.handedOut.lock();
    if (!record)
        cell.handedOut = record = std::make_shared<AvatarRecord>(spriteCollection, index, cell.uid, cell.platform);
    return record;
}

void Registry::OnAvatarLoaded(int index, const std::shared_ptr<Texture>& picture)
{
    RegistryRecord& cell = atlasIndex[index];
    // Taken before a failure clears the cell, so the record still names the user in question.
    const std::shared_ptr<AvatarRecord> record = RecordOf(index);
    // The order matters: the null test comes before the picture is used, and an error image is
    // never painted.
    cell.loaded = picture && !MiscToolsCommon::isErrorImage(picture) && Paint(cell, *picture);
    if (!cell.loaded) {
        // The next request for this user tries again, in another cell.
        cell.platform = SocialPlatform::Undefined;
        cell.uid.clear();
    }
    // The queue is emptied before the calls, so a callback that asks for a picture again cannot
    // change the list being walked.
    for (const AvatarCallback& callback : std::exchange(cell.waiting, {}))
        callback(cell.loaded, record);
}

bool Registry::Paint(const RegistryRecord& cell, Texture& picture)
{
    try {
        // The block written below is exactly `avatarSize` square, so the pixels must have that
        // size first. A failed resize counts as a failed download.
        if (picture.Width() != avatarSize || picture.Height() != avatarSize)
            picture.Resize(avatarSize, avatarSize);
    } catch (const std::exception&) {
        Logger::Error("Can't resize avatar texture");
        return false;
    }
    atlas->WriteBlock(cell.x, cell.y, avatarSize, avatarSize, picture.Pixels());
    return true;
}

} // namespace Avatars
