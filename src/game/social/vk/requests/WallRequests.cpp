/*
 * Carries a picture to the wall and writes posts. VKLoadImageToWall runs three requests in order:
 * ask for an upload address, send the image there, and save the uploaded photo with the values the
 * host returned. Each success handler starts the next step, and the chain holds a reference to
 * itself until it ends in success, failure or a stop. The wall post is a separate request, to
 * which a saved photo can be attached by its id.
 */
#include "game/social/vk/requests/WallRequests.h"

#include "engine/base/Format.h"
#include "engine/render/Texture.h"
#include "engine/value/Json.h"
#include "game/core/logging/Log.h"
#include "game/social/vk/VK.h"

#include <stdexcept>

void VKRequestPhotosGetWallUploadServer::Execute()
{
    // Without a group the parameter is left out altogether rather than sent as 0.
    if (GroupID > 0)
        parameters.Set("group_id", int64_t{GroupID});
    BaseVKRequest::Execute();
}

void VKRequestPhotosGetWallUploadServer::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    Result.emplace(ResponseOf(answer));
    OnSuccess(*Result);
}

VKRequestUploadFileToWall::UploadPhotoToWallResult::UploadPhotoToWallResult(const Value& record)
    : Server(VKRecord::IdOf(VKRecord::Required(record, "server"))),
      Hash(VKRecord::TextOf(VKRecord::Required(record, "hash"))),
      PhotoJson(VKRecord::TextOf(VKRecord::Required(record, "photo")))
{
}

void VKRequestUploadFileToWall::Execute()
{
    if (!Image)
        return Log::Error("[VKRequestUploadFileToWall] Can't work without file!");
    if (UploadURL.empty())
        return Log::Error("[VKRequestUploadFileToWall] Can't work without UploadURL!");
    const std::string bytes = Image->EncodeJpeg();
    Log::Error(Format("Upload image: {0} bytes", bytes.size()));
    // Goes past the base Execute: the upload address is used as it was given, without token,
    // version or the stored parameters.
    Send(WebRequest::PostMultipart(UploadURL, {{"photo", bytes, "file.jpg", "multipart/form-data"}}));
}

void VKRequestUploadFileToWall::ParseResponse(const std::string& answer)
{
    // The test is the reverse of the other requests': this host's answer has no "response"
    // wrapper, so the word "error" anywhere marks a failure.
    if (answer.find("error") != std::string::npos)
        return OnFailed(answer);
    const std::optional<Value> record = Json::Parse(answer);
    // Transfer catches and logs this, so neither result event is raised and a running chain ends
    // with OnStopped.
    if (!record)
        throw std::invalid_argument("the upload host's answer is no JSON");
    ToWallResult.emplace(*record);
    OnSuccess(*ToWallResult);
}

void VKRequestPhotosSaveWallPhoto::Execute()
{
    if (!UploadPhotoToWallResult)
        return Log::Error("[VKRequestPhotosSaveWallPhoto] UploadFileResult == null");
    if (GroupID > 0)
        parameters.Set("group_id", int64_t{GroupID});
    // If the user is not known, the request goes out without this parameter.
    if (const std::shared_ptr<VKUser> me = VK::Me())
        parameters.Set("user_id", int64_t{me->ID()});
    parameters.Set("server", int64_t{UploadPhotoToWallResult->Server});
    parameters.Set("photo", UploadPhotoToWallResult->PhotoJson);
    parameters.Set("hash", UploadPhotoToWallResult->Hash);
    if (!Caption.empty())
        parameters.Set("caption", Caption);
    BaseVKRequest::Execute();
}

void VKRequestPhotosSaveWallPhoto::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFailed(answer);
    std::vector<VKPhoto> photos;
    const Value list = ResponseOf(answer);
    for (const Value& element : list.Items())
        photos.emplace_back(element);
    Result = std::move(photos);
    OnSuccess(Result);
}

VKRequestWallPost& VKRequestWallPost::AddPhoto(int ownerId, int photoId)
{
    // Owner 12 and photo 34 give "photo12_34".
    attachments.push_back(Format("photo{0}_{1}", ownerId, photoId));
    return *this;
}

VKRequestWallPost& VKRequestWallPost::AddPhoto(const std::string& photoId)
{
    // The id must already hold the owner: "12_34" gives "photo12_34".
    attachments.push_back("photo" + photoId);
    return *this;
}

VKRequestWallPost& VKRequestWallPost::AddURL(const std::string& url)
{
    attachments.push_back(url);
    return *this;
}

void VKRequestWallPost::Execute()
{
    if (Message.empty() && attachments.empty())
        throw std::invalid_argument("Пост не может быть пустым");
    if (!attachments.empty())
        parameters.Set(VK_WALL_POST::PARAMETER_ATTACHMENTS, GetEnumerationString(attachments));
    if (!Message.empty())
        parameters.Set(VK_WALL_POST::PARAMETER_MESSAGE, Message);
    if (!Copyright.empty())
        parameters.Set("copyright", Copyright);
    BaseVKRequest::Execute();
}

void VKRequestWallPost::ParseResponse(const std::string& answer)
{
    if (!IsSuccess(answer))
        return OnFail(answer);
    Result = VKRecord::TextOf(VKRecord::Required(ResponseOf(answer), VK_WALL_POST::RESPONSE_POST_ID));
    OnSuccess(Result);
}

void VKLoadImageToWall::Execute()
{
    // These two checks only log. Without an image the address is still requested, and the chain
    // stops when the upload refuses to start.
    if (AlbumID < 1)
        Log::Error("[VKRequestPhotosSaveWallPhoto] AlbumID <= 0");
    if (!Image)
        Log::Error("[VKRequestPhotosSaveWallPhoto] File == null");
    // Keeps the chain alive between steps even if the caller drops it; every ending moves this
    // reference out.
    self = shared_from_this();
    const auto server = std::make_shared<VKRequestPhotosGetWallUploadServer>();
    server->GroupID = GroupID;
    server->OnSuccess += BIND(OnUploadServer);
    server->OnFailed += BIND(OnStepFailed);
    Watch(*server);
    server->Execute();
}

/// A step that completes without either handler ends the chain; one that started the next step has moved it on.
void VKLoadImageToWall::Watch(BaseVKRequest& step)
{
    answered = false;
    // The upload, as step 2, raises the counter from 1, so the late OnComplete of step 1 sees 1
    // against 2 and is ignored. If the upload's transfer then fails, 2 matches, no answer was
    // noted, and the chain stops.
    const int number = ++currentStep;
    step.OnComplete += {this, [this, number] {
                            if (number != currentStep || answered)
                                return;
                            const std::shared_ptr<VKLoadImageToWall> keep = std::move(self);
                            OnStopped();
                        }};
}

void VKLoadImageToWall::OnUploadServer(const UploadServer& server)
{
    // If the upload is refused below, the counter stays at 1. Only this flag then keeps the first
    // step's OnComplete from raising OnStopped a second time.
    answered = true;
    const auto upload = std::make_shared<VKRequestUploadFileToWall>();
    upload->Image = Image;
    upload->UploadURL = server.UploadURL;
    upload->OnSuccess += BIND(OnUploaded);
    upload->OnFailed += BIND(OnStepFailed);
    upload->Execute();
    // A refused step raises no OnComplete, so there is nothing to watch and the chain must be
    // ended here.
    if (upload->IsExecuting())
        return Watch(*upload);
    // The local reference keeps this object alive while the handlers run and empties the member,
    // so the chain can be freed afterwards.
    const std::shared_ptr<VKLoadImageToWall> keep = std::move(self);
    OnStopped();
}

void VKLoadImageToWall::OnUploaded(const VKRequestUploadFileToWall::UploadPhotoToWallResult& result)
{
    // Marks the upload as answered before the saving step starts, for the same reason as in the
    // step before.
    answered = true;
    const auto save = std::make_shared<VKRequestPhotosSaveWallPhoto>();
    save->Caption = Caption;
    save->GroupID = GroupID;
    save->UploadPhotoToWallResult = result;
    save->OnSuccess += BIND(OnSaved);
    save->OnFailed += BIND(OnStepFailed);
    save->Execute();
    if (save->IsExecuting())
        return Watch(*save);
    const std::shared_ptr<VKLoadImageToWall> keep = std::move(self);
    OnStopped();
}

void VKLoadImageToWall::OnSaved(const std::vector<VKPhoto>& photos)
{
    // No step follows to raise the counter, so without this flag the completion of the save would
    // report a stop after the success.
    answered = true;
    // An empty list counts as a failure, since there is no photo to hand over.
    if (photos.empty())
        return OnStepFailed("photos.saveWallPhoto gave no photo");
    Result = photos.front();
    const std::shared_ptr<VKLoadImageToWall> keep = std::move(self);
    // The handlers get a reference into this object, so the local reference must last until they
    // return.
    OnSuccess(*Result);
}

void VKLoadImageToWall::OnStepFailed(const std::string& answer)
{
    // Serves all three steps; the flag keeps the failed step's own OnComplete from also reporting
    // a stop.
    answered = true;
    const std::shared_ptr<VKLoadImageToWall> keep = std::move(self);
    OnFailed(answer);
}
