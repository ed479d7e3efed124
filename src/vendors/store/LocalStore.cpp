// The local store: a billing client that keeps its purchases in "vendors/store.json" of the data folder, shows its own
// payment panel, and tells the game server of a payment before it tells the game.

#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/base/Culture.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Logger.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Tracked.h"
#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/device/Config.h"
#include "engine/device/Device.h"
#include "engine/device/Folders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/value/Json.h"
#include "engine/web/WebRequest.h"
#include "engine/widgets/InterfaceCamera.h"
#include "vendors/Behaviour.h"
#include "vendors/Journal.h"
#include "vendors/store/BillingClient.h"
#include "vendors/store/LocalStorePanel.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <set>

namespace vendors {
namespace {

using namespace engine;

constexpr const char* JOURNAL = "store";
constexpr const char* PRODUCTS = "vendors/LocalStore";
constexpr const char* PANEL = "vendors/LocalStorePanel";
constexpr const char* DEFAULT_KEY = "lumbrook-store-local";
constexpr const char* PAYMENT_PATH = "/store/payment";
constexpr const char* CANCEL_PATH = "/store/cancel";
constexpr int REQUEST_TIMEOUT_SECONDS = 30;
/// Between the askings of a payment that has had no answer: doubled each time, up to the longest.
constexpr double FIRST_PAUSE_SECONDS = 2;
constexpr double LONGEST_PAUSE_SECONDS = 30;
constexpr float PANEL_DEPTH = -900; ///< Nearer than any window of the game.
constexpr int REFUSED_BY_STORE = 3;
/// The game server's refusal for a request that it failed to carry out, which changed nothing.
constexpr int64_t SERVER_FAILED = 1002;
/// A status check lists twice in a row and takes paid purchases from the second list only.
constexpr double SHOWN_AFTER_HANDOVER = 10;

/// How the store answers a purchase, by "store.answer".
NAMED_ENUM(Answer, panel, pay, cancel, fail, error, invalid, silent, abandon);

/// What the store keeps of one purchase. It keeps no receipt: it makes one anew to hand a purchase over.
struct Kept {
    std::string account;
    std::string productId;
    PurchaseState state = PurchaseState::INVOICE_CREATED;
    /// The server has been asked to credit it. Until it answers, the purchase may have been credited or not.
    bool asked = false;
};

/// What the game server said of a payment, or of calling it off.
struct Reply {
    bool credited = false;
    std::optional<int> error; ///< A refusal's code.
};

class LocalStore final : public BillingClient, public Tracked {
public:
    bool IsInitialized() const override { return initialized; }

    bool Init(BillingConfig value) override
    {
        Journal({{"call", "init"}});
        if (Behaviour::Of("store.start").Is("fail")) {
            Journal({{"answer", "init"}, {"error", "store.start=fail"}});
            return false;
        }
        config = std::move(value);
        LoadProducts();
        LoadPurchases();
        initialized = true;
        Journal({{"answer", "init"}, {"products", CountOf(products)}});
        return true;
    }

    void GetProducts(std::vector<std::string> productIds, ErrorHandler onError,
                     Delegate<const std::vector<StoreProduct>&> onList) override
    {
        Journal({{"call", "getProducts"}, {"count", CountOf(productIds)}});
        if (!initialized)
            return Later([onError] { onError(NotInitialized()); });
        if (Behaviour::Of("store.start").Is("silent"))
            return;
        std::vector<StoreProduct> found;
        for (const std::string& id : productIds)
            if (const StoreProduct* product = products.Find(id))
                found.push_back(*product);
        Journal({{"answer", "getProducts"}, {"count", CountOf(found)}});
        Later([onList, found] { onList(found); });
    }

    void PurchaseProduct(std::string productId, int quantity, std::string developerPayload, ErrorHandler onError,
                         Delegate<const PaymentResult&> onResult) override
    {
        Journal({{"call", "purchaseProduct"}, {"productId", productId}, {"quantity", quantity}});
        if (!initialized)
            return Later([onError] { onError(NotInitialized()); });
        const StoreProduct* product = products.Find(productId);
        if (!product) {
            const BillingError unknown{"ProductNotFound", fmt::format("The store sells no '{}'", productId)};
            return Later([onError, unknown] { onError(unknown); });
        }
        (void)developerPayload;

        const std::string purchaseId = Digest::NewUuid();
        purchases.Set(purchaseId, Kept{config.account ? config.account() : "", productId});
        SavePurchases();
        Run(purchaseId, *product, onError, onResult);
    }

    void GetPurchases(ErrorHandler onError, Delegate<const std::vector<StorePurchase>&> onList) override
    {
        Journal({{"call", "getPurchases"}});
        if (!initialized)
            return Later([onError] { onError(NotInitialized()); });
        ListLater(onError, onList);
    }

private:
    static BillingError NotInitialized() { return {"NotInitialized", "The billing client is not initialised"}; }

    static void Journal(ValueDictionary entry) { WriteJournal(JOURNAL, entry); }

    static std::filesystem::path PurchasesFile() { return Folders::Data() / "vendors" / "store.json"; }

    /// Answers come on a later frame, as the store's would.
    void Later(std::function<void()> work) { Deliver(std::move(work)); }

    Task<> ListLater(ErrorHandler, Delegate<const std::vector<StorePurchase>&> onList)
    {
        co_await NextFrame();
        co_await SettleUnanswered();
        std::vector<StorePurchase> listed = List();
        Journal({{"answer", "getPurchases"}, {"count", CountOf(listed)}});
        onList(listed);
    }

    /// A payment that an earlier run asked for and never heard of again may have been credited: the server is asked
    /// to cancel it, which also tells whether it was. One the server does not answer now waits for the next list.
    Task<> SettleUnanswered()
    {
        std::vector<std::string> unanswered;
        for (const auto& [id, kept] : purchases)
            if (kept.asked && kept.state == PurchaseState::INVOICE_CREATED && !settling.contains(id))
                unanswered.push_back(id);
        for (const std::string& id : unanswered) {
            settling.insert(id);
            const std::optional<Reply> reply = co_await Ask(CANCEL_PATH, id);
            settling.erase(id);
            if (reply && purchases.Find(id))
                SetState(id, reply->credited ? PurchaseState::PAID : PurchaseState::CANCELLED);
        }
    }
    Task<> Deliver(std::function<void()> work)
    {
        co_await NextFrame();
        work();
    }

    /// As a store writes a price for the device's language and region: grouped, with cents only where there are
    /// some, and the currency's code after it ("1,290 RUB", "1 290 RUB", "0.99 USD").
    static std::string PriceLabel(std::int64_t hundredths, const std::string& currency)
    {
        const Culture culture = Culture::Find(Device::Locale()).value_or(Culture::Named("en-US"));
        const double amount = static_cast<double>(hundredths) / 100;
        return fmt::format("{} {}", ToText(amount, hundredths % 100 == 0 ? "N0" : "N2", culture), currency);
    }

    void LoadProducts()
    {
        products.clear();
        const std::optional<ContentNode> root = Resources::ReadYaml(PRODUCTS);
        if (!root)
            return Logger::Error(fmt::format("The local store has no products: {} is missing", PRODUCTS));
        for (const ContentNode& entry : root->At("products").Entries()) {
            const Value fields = entry.ToValue();
            StoreProduct product{.productId = entry.Key(),
                                 .title = fields["title"].TextOr(""),
                                 .description = fields["description"].TextOr(""),
                                 .price = fields["price"].ToLong(),
                                 .currency = fields["currency"].TextOr("")};
            if (product.price)
                product.priceLabel = PriceLabel(*product.price, product.currency);
            const std::string id = product.productId;
            products.Set(id, std::move(product));
        }
    }

    void LoadPurchases()
    {
        purchases.clear();
        const std::optional<std::string> text = Files::TryRead(PurchasesFile());
        if (!text)
            return;
        const std::optional<Value> kept = Json::Parse(*text);
        if (!kept || !kept->IsDictionary()) {
            Files::SetAside(PurchasesFile(), "it is no JSON dictionary");
            return;
        }
        for (const auto& [id, entry] : (*kept)["purchases"].Entries()) {
            const std::optional<PurchaseState> state = ParseEnum<PurchaseState>(entry["state"].TextOr(""));
            if (state)
                purchases.Set(id, Kept{entry["account"].TextOr(""), entry["product"].TextOr(""), *state,
                                       entry["asked"].BoolOr(false)});
        }
    }

    void SavePurchases() const
    {
        Value all = Value::NewDictionary();
        for (const auto& [id, kept] : purchases) {
            Value entry = ValueDictionary{
                {"account", kept.account}, {"product", kept.productId}, {"state", std::string(EnumName(kept.state))}};
            if (kept.asked && kept.state == PurchaseState::INVOICE_CREATED)
                entry.Set("asked", true);
            all.Set(id, entry);
        }
        try {
            Files::Write(PurchasesFile(), Json::WriteIndented(ValueDictionary{{"purchases", all}}) + "\n");
        } catch (const FileError& error) {
            Logger::Warning(error.what());
        }
    }

    void SetState(const std::string& purchaseId, PurchaseState state)
    {
        if (Kept* kept = purchases.Find(purchaseId)) {
            kept->state = state;
            SavePurchases();
        }
    }

    std::string ReceiptOf(const std::string& purchaseId) const
    {
        const Kept& kept = purchases.At(purchaseId);
        return Digest::Sha512(fmt::format("{}\n{}\n{}\n{}", Config::GetText("store.key", DEFAULT_KEY), kept.account,
                                          kept.productId, purchaseId));
    }

    /// Hands a paid purchase over to the game: from now on it is the game's.
    std::string HandOver(const std::string& purchaseId)
    {
        SetState(purchaseId, PurchaseState::CONFIRMED);
        handedOverAt[purchaseId] = Time::PreciseNow();
        return ReceiptOf(purchaseId);
    }

    std::vector<StorePurchase> List()
    {
        std::vector<StorePurchase> listed;
        std::vector<std::string> toCancel;
        for (const auto& [id, kept] : purchases) {
            if (id == openPurchase || settling.contains(id))
                continue;
            switch (kept.state) {
            case PurchaseState::INVOICE_CREATED:
                if (kept.asked)
                    break; // the server is yet to say what became of it

                listed.push_back({id, kept.productId, kept.state, ""});
                toCancel.push_back(id);
                break;
            case PurchaseState::PAID:
                listed.push_back({id, kept.productId, PurchaseState::PAID, ""});
                break;
            case PurchaseState::CONFIRMED:
                if (const auto at = handedOverAt.find(id);
                    at != handedOverAt.end() && Time::PreciseNow() - at->second <= SHOWN_AFTER_HANDOVER)
                    listed.push_back({id, kept.productId, PurchaseState::PAID, ReceiptOf(id)});
                break;
            case PurchaseState::CANCELLED:
                break;
            }
        }
        for (StorePurchase& purchase : listed)
            if (purchases.At(purchase.purchaseId).state == PurchaseState::PAID)
                purchase.subscriptionToken = HandOver(purchase.purchaseId);
        for (const std::string& id : toCancel)
            SetState(id, PurchaseState::CANCELLED);
        return listed;
    }

    static Answer ConfiguredAnswer()
    {
        const std::optional<Answer> answer = ParseEnum<Answer>(Behaviour::Of("store.answer").word);
        // The setting's words are the answers, so only a word of the table without an answer comes here.
        if (!answer)
            throw std::logic_error("store.answer has a word that the local store does not know");
        return *answer;
    }

    Task<> Run(std::string purchaseId, StoreProduct product, ErrorHandler onError,
               Delegate<const PaymentResult&> onResult)
    {
        const Answer answer = ConfiguredAnswer();
        Journal({{"purchase", purchaseId}, {"answer", std::string(EnumName(answer))}});
        const auto report = [&](PaymentResult result) {
            result.purchaseId = purchaseId;
            result.productId = product.productId;
            // A paid purchase is the game's once its own result reaches it; until then the next list hands it over.
            if (result.kind == PaymentResult::Kind::Success)
                result.subscriptionToken = HandOver(purchaseId);
            Journal({{"answer", "purchaseProduct"},
                     {"purchase", purchaseId},
                     {"result", std::string(EnumName(result.kind))}});
            onResult(result);
        };

        co_await NextFrame();
        switch (answer) {
        case Answer::panel:
            break;
        case Answer::pay:
        case Answer::silent:
            // A silent store says nothing of a payment, but a refusal still fails the purchase.
            if (const PaymentResult paid = co_await Pay(purchaseId);
                answer == Answer::pay || paid.kind != PaymentResult::Kind::Success)
                report(paid);
            co_return;
        case Answer::abandon:
            co_return;
        case Answer::cancel:
            SetState(purchaseId, PurchaseState::CANCELLED);
            co_return report({.kind = PaymentResult::Kind::Cancelled});
        case Answer::fail:
            SetState(purchaseId, PurchaseState::CANCELLED);
            co_return report({.kind = PaymentResult::Kind::Failure, .errorCode = REFUSED_BY_STORE});
        case Answer::invalid:
            SetState(purchaseId, PurchaseState::CANCELLED);
            co_return report({.kind = PaymentResult::Kind::InvalidPaymentState});
        case Answer::error:
            SetState(purchaseId, PurchaseState::CANCELLED);
            Journal({{"answer", "purchaseProduct"}, {"purchase", purchaseId}, {"error", "BillingError"}});
            co_return onError({"BillingError", "The store was told to fail with an error"});
        }

        const std::optional<bool> pays = co_await AskOnPanel(purchaseId, product);
        if (!pays)
            co_return; // The panel went with its scene; the next list settles the purchase.
        if (!*pays) {
            ClosePanel();
            SetState(purchaseId, PurchaseState::CANCELLED);
            co_return report({.kind = PaymentResult::Kind::Cancelled});
        }
        panel->Lock();
        panel->calledOff += {this, [this, purchaseId] { calledOff.insert(purchaseId); }};
        const PaymentResult result = co_await Pay(purchaseId);
        ClosePanel();
        report(result);
    }

    /// True for "Pay"; none when the panel is gone before an answer.
    Task<std::optional<bool>> AskOnPanel(std::string purchaseId, StoreProduct product)
    {
        const Ref<InterfaceCamera> screen = InterfaceCamera::Main();
        const Ref<SceneObject> root = Resources::Spawn(PANEL, {.parent = screen ? Ref(&screen->Object()) : nullptr});
        if (root) {
            root->SetName("LocalStorePanel");
            root->SetLocalPosition({0, 0, PANEL_DEPTH});
        }
        panel = root ? root->Get<LocalStorePanel>() : nullptr;
        if (!panel)
            co_return std::nullopt;
        openPurchase = purchaseId;
        panel->Show(product.title, product.priceLabel);

        panelAnswer.reset();
        panel->answered += {this, [this](bool pays) { panelAnswer = pays; }};
        while (panel && !panelAnswer)
            co_await NextFrame();
        if (!panelAnswer)
            openPurchase.clear();
        co_return panelAnswer;
    }

    void ClosePanel()
    {
        openPurchase.clear();
        if (panel)
            panel->Object().Destroy();
        panel = nullptr;
    }

    /// Tells the game server, and only once it has credited the payment is the purchase paid; a refusal leaves
    /// nothing to keep and gives a failure. A payment without an answer may have been credited all the same, so it is
    /// asked for again under its id, which the server answers as it did the first time, until an answer comes. Once
    /// the player calls it off, the server is asked instead to cancel it, and says whether it had been credited.
    Task<PaymentResult> Pay(std::string purchaseId)
    {
        settling.insert(purchaseId);
        if (Kept* kept = purchases.Find(purchaseId)) {
            kept->asked = true;
            SavePurchases();
        }
        double pause = FIRST_PAUSE_SECONDS;
        for (bool first = true;; first = false) {
            const bool callingOff = calledOff.contains(purchaseId);
            if (const std::optional<Reply> reply = co_await Ask(callingOff ? CANCEL_PATH : PAYMENT_PATH, purchaseId)) {
                settling.erase(purchaseId);
                calledOff.erase(purchaseId);
                co_return Settle(purchaseId, *reply, callingOff);
            }
            if (first && panel && openPurchase == purchaseId)
                panel->ShowNoAnswer();
            const double until = Time::PreciseNow() + pause;
            co_await Until([this, purchaseId, callingOff, until] {
                return Time::PreciseNow() >= until || calledOff.contains(purchaseId) != callingOff;
            });
            pause = std::min(pause * 2, LONGEST_PAUSE_SECONDS);
        }
    }

    PaymentResult Settle(const std::string& purchaseId, const Reply& reply, bool calledOffByPlayer)
    {
        if (reply.credited) {
            SetState(purchaseId, PurchaseState::PAID);
            return {.kind = PaymentResult::Kind::Success};
        }
        if (calledOffByPlayer && !reply.error) {
            SetState(purchaseId, PurchaseState::CANCELLED);
            return {.kind = PaymentResult::Kind::Cancelled};
        }
        purchases.Remove(purchaseId);
        SavePurchases();
        return {.kind = PaymentResult::Kind::Failure, .errorCode = reply.error};
    }

    /// One asking of the server; none when no answer came that says what became of the purchase.
    Task<std::optional<Reply>> Ask(std::string path, std::string purchaseId)
    {
        const Kept kept = purchases.At(purchaseId);
        const WebForm form{{"account", kept.account},
                           {"productId", kept.productId},
                           {"purchaseId", purchaseId},
                           {"receipt", ReceiptOf(purchaseId)}};
        const std::string call = path == PAYMENT_PATH ? "payment" : "cancel";
        const auto request = WebRequest::Post(Config::GetText("server.url") + path, form);
        request->SetTimeout(REQUEST_TIMEOUT_SECONDS);
        Journal({{"call", call}, {"purchase", purchaseId}, {"productId", kept.productId}});
        co_await request->Send();

        const WebAnswer& answer = request->Answer();
        const std::optional<Value> body = answer.Succeeded() ? Json::Parse(answer.body) : std::nullopt;
        const std::optional<int64_t> status = body ? (*body)["status"].ToLong() : std::nullopt;
        const std::optional<int64_t> code = body ? (*body)["error"].ToLong() : std::nullopt;
        // A server that failed to carry the request out, or a refusal that names no reason, says nothing of what an
        // earlier asking of the same purchase did.
        if (!status || (*status != 1 && (!code || *code == SERVER_FAILED))) {
            Journal({{"answer", call},
                     {"purchase", purchaseId},
                     {"error", !answer.error.empty() ? Value(answer.error)
                               : code                ? Value(*code)
                                                     : Value("no status")}});
            co_return std::nullopt;
        }
        Reply reply;
        if (*status == 1)
            reply.credited = path == PAYMENT_PATH || (*body)["paid"].BoolOr(false);
        else
            reply.error = static_cast<int>(*code);
        Journal({{"answer", call},
                 {"purchase", purchaseId},
                 {"status", *status},
                 {"credited", reply.credited},
                 {"error", reply.error ? Value(*reply.error) : Value()}});
        co_return reply;
    }

    bool initialized = false;
    BillingConfig config;
    OrderedMap<std::string, StoreProduct> products;
    OrderedMap<std::string, Kept> purchases;
    std::map<std::string, double> handedOverAt;
    /// Purchases whose payment is still being asked for, which a list leaves out.
    std::set<std::string> settling;
    /// Purchases that the player called off while their payment had no answer.
    std::set<std::string> calledOff;
    std::string openPurchase;
    Ref<LocalStorePanel> panel;
    std::optional<bool> panelAnswer;
};

} // namespace

BillingClient& BillingClient::Get()
{
    static LocalStore store;
    return store;
}

} // namespace vendors
