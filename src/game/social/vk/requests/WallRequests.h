#pragma once

// The requests of a wall post with a picture: the upload address, the upload, saving the photo, and the post.

#include "game/social/vk/VKRecords.h"
#include "game/social/vk/requests/BaseVKRequest.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Texture;
}

struct VK_WALL_POST {
    static constexpr const char* REQUEST_PATH = "wall.post";
    static constexpr const char* PARAMETER_MESSAGE = "message";
    static constexpr const char* PARAMETER_ATTACHMENTS = "attachments";
    static constexpr const char* RESPONSE_POST_ID = "post_id";
};

class VKRequestPhotosGetWallUploadServer : public VKRequestWithResult<UploadServer> {
public:
    std::string Method() const override { return "photos.getWallUploadServer"; }
    void Execute() override;

    int GroupID = 0;
    std::optional<UploadServer> Result;

protected:
    void ParseResponse(const std::string& answer) override;
};

/// Posts the picture to the upload host, which answers without the word "error" when it took it.
class VKRequestUploadFileToWall : public BaseVKRequest {
public:
    struct UploadPhotoToWallResult {
        explicit UploadPhotoToWallResult(const Value& record);
        int Server = 0;
        std::string Hash;
        std::string PhotoJson;
    };

    std::string Method() const override { return ""; }
    void Execute() override;

    std::shared_ptr<Texture> Image;
    std::string UploadURL;
    std::optional<UploadPhotoToWallResult> ToWallResult;
    Event<const UploadPhotoToWallResult&> OnSuccess;
    Event<const std::string&> OnFailed;

protected:
    void ParseResponse(const std::string& answer) override;
};

class VKRequestPhotosSaveWallPhoto : public VKRequestWithResult<std::vector<VKPhoto>> {
public:
    std::string Method() const override { return "photos.saveWallPhoto"; }
    void Execute() override;

    int GroupID = 0;
    std::string Caption;
    std::optional<VKRequestUploadFileToWall::UploadPhotoToWallResult> UploadPhotoToWallResult;
    std::vector<VKPhoto> Result;

protected:
    void ParseResponse(const std::string& answer) override;
};

class VKRequestWallPost : public BaseVKRequest {
public:
    std::string Method() const override { return VK_WALL_POST::REQUEST_PATH; }
    void Execute() override;

    std::string Message;
    std::string Copyright;
    VKRequestWallPost& AddPhoto(int ownerId, int photoId);
    VKRequestWallPost& AddPhoto(const std::string& photoId);
    VKRequestWallPost& AddURL(const std::string& url);

    std::string Result;
    Event<const std::string&> OnSuccess;
    Event<const std::string&> OnFail;

protected:
    void ParseResponse(const std::string& answer) override;

private:
    std::vector<std::string> attachments;
};

/// A picture on the user's wall: the upload address, the upload and the saved photo, one after the other. A failure
/// answer of any step ends the chain with `OnFailed`; a step that refuses its input or whose transfer fails ends it
/// with `OnStopped`.
class VKLoadImageToWall : public Tracked, public std::enable_shared_from_this<VKLoadImageToWall> {
public:
    void Execute();

    std::shared_ptr<Texture> Image;
    int GroupID = 0;
    int AlbumID = 0;
    std::string Caption;
    std::optional<VKPhoto> Result;

    Event<const VKPhoto&> OnSuccess;
    Event<const std::string&> OnFailed;
    /// No step answered: the chain ended without either of the events above.
    Event<> OnStopped;

private:
    void OnUploadServer(const UploadServer& server);
    void OnUploaded(const VKRequestUploadFileToWall::UploadPhotoToWallResult& upload);
    void OnSaved(const std::vector<VKPhoto>& photos);
    void OnStepFailed(const std::string& answer);
    void Watch(BaseVKRequest& step);

    bool answered = false;
    int currentStep = 0;
    std::shared_ptr<VKLoadImageToWall> self;
};
