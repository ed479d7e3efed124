/*
 * Packs a WireValue into bytes and reads it back, with a kind tag ahead of each value. Write and
 * Read call themselves for the contents of object arrays and tables and count the depth; scalars,
 * alone or in typed arrays, go through WithScalar, which turns a kind into a C++ type. Custom
 * types must be registered first: writing finds them by C++ type and reading by code, so both ends
 * need the same codes. Errors travel as exceptions, which Encode passes on and Decode turns into
 * an empty result.
 */
#include "engine/realtime/WireCodec.h"

#include "engine/realtime/wire/Packing.h"

namespace engine::WireCodec {
namespace {

// Bounds the recursion that a packet can cause. The outermost value has depth 0, so up to 32
// arrays or tables may enclose a value.
constexpr int MAX_DEPTH = 32;
/// A table is searched from its start for each key that is read into it.
constexpr std::size_t MAX_TABLE_ENTRIES = 2048;

std::vector<CustomType>& CustomTypes()
{
    // Built on first use, so that a static initialiser in another file can already register a
    // type.
    static std::vector<CustomType> types;
    return types;
}

const CustomType& CustomTypeWith(const auto& key, auto member)
{
    // The member is the code or the type, whichever the caller knows. The reference holds until
    // the next Register, which may move the elements.
    const auto found = std::ranges::find(CustomTypes(), key, member);
    if (found == CustomTypes().end())
        throw WireError("A custom type is not registered");
    return *found;
}

/// Calls `use` with a value of the scalar type that the kind stands for.
template <class Use>
auto WithScalar(WireKind kind, Use use)
{
    // The value handed over only carries its type, which the lambdas pick up as T. Null, arrays,
    // tables and custom types end in the default too, so a typed array cannot have them as its
    // scalar kind.
    switch (kind) {
    case WireKind::Bool:
        return use(bool{});
    case WireKind::Byte:
        return use(std::uint8_t{});
    case WireKind::Int32:
        return use(std::int32_t{});
    case WireKind::Int64:
        return use(std::int64_t{});
    case WireKind::Float:
        return use(float{});
    case WireKind::Double:
        return use(double{});
    case WireKind::Text:
        return use(std::string{});
    case WireKind::Vector2:
        return use(Vector2{});
    case WireKind::Vector3:
        return use(Vector3{});
    case WireKind::Rotation:
        return use(Quaternion{});
    default:
        throw WireError("A value has an unknown type");
    }
}

void CheckDepth(int depth)
{
    if (depth > MAX_DEPTH)
        throw WireError("A value is nested too deeply");
}

void CheckTableSize(std::size_t count)
{
    // Filling a table of 2048 different keys takes 2048 * 2047 / 2, or about two million,
    // comparisons, and twice the entries would take four times as many.
    if (count > MAX_TABLE_ENTRIES)
        throw WireError("A table has too many entries");
}

void WriteScalar(Packer& pack, const WireValue& value)
{
    WithScalar(value.Kind(), [&]<class T>(const T&) { pack(value.As<T>()); });
}

void WriteTypedArray(Packer& pack, const WireValue::Typed& array)
{
    // Kind and count stand once for the whole array and the scalars follow bare, whereas each
    // element of an object array has its own tag.
    pack(array.kind);
    pack.PutCount(array.elements.size());
    if (array.kind != WireKind::Custom) {
        for (const WireValue& element : array.elements)
            WriteScalar(pack, element);
        return;
    }

    // Looked up and written even for an empty array, because the reader restores the element type
    // from the code.
    const CustomType& type = CustomTypeWith(array.type, &CustomType::type);
    pack(type.code);
    for (const WireValue& element : array.elements) {
        // A null element has no object to encode, so a flag ahead of each element tells the reader
        // whether bytes follow.
        pack(!element.IsNull());
        if (!element.IsNull())
            pack(type.encode(element.AsCustom().object.get()));
    }
}

void Write(Packer& pack, const WireValue& value, int depth)
{
    CheckDepth(depth);
    pack(value.Kind());
    switch (value.Kind()) {
    case WireKind::Null:
        break;
    case WireKind::ObjectArray:
        pack.PutCount(value.Elements().size());
        for (const WireValue& element : value.Elements())
            Write(pack, element, depth + 1);
        break;
    case WireKind::TypedArray:
        WriteTypedArray(pack, value.AsTyped());
        break;
    case WireKind::Table:
        // Read has the same limit, so an oversized table fails at the sender instead of being
        // dropped by the receiver.
        CheckTableSize(value.Table().Count());
        pack.PutCount(value.Table().Count());
        for (const auto& [key, entry] : value.Table()) {
            Write(pack, key, depth + 1);
            Write(pack, entry, depth + 1);
        }
        break;
    case WireKind::Custom: {
        const CustomType& type = CustomTypeWith(value.AsCustom().type, &CustomType::type);
        pack(type.code, type.encode(value.AsCustom().object.get()));
        break;
    }
    default:
        WriteScalar(pack, value);
    }
}

WireValue ReadCustom(Unpacker& unpack, const CustomType& type)
{
    std::shared_ptr<void> object = type.decode(unpack.Read<WireBytes>());
    // WireValue would turn an empty object into a plain null and so hide the failure.
    if (!object)
        throw WireError("A custom type decoded to nothing");
    return WireValue::Custom{type.type, std::move(object)};
}

WireValue ReadTypedArray(Unpacker& unpack)
{
    const auto kind = unpack.Read<WireKind>();
    WireArray elements(unpack.ReadCount());
    if (kind != WireKind::Custom) {
        return WithScalar(kind, [&]<class T>(const T&) {
            for (WireValue& element : elements)
                element = unpack.Read<T>();
            // The type is set along with the kind, because Is and the comparison of typed arrays
            // go by the type.
            return WireValue(WireValue::Typed{kind, typeid(T), std::move(elements)});
        });
    }

    const CustomType& type = CustomTypeWith(unpack.Read<std::uint8_t>(), &CustomType::code);
    // The elements start out as null, so a false flag leaves nothing to do.
    for (WireValue& element : elements) {
        if (unpack.Read<bool>())
            element = ReadCustom(unpack, type);
    }
    return WireValue::Typed{kind, type.type, std::move(elements)};
}

WireValue Read(Unpacker& unpack, int depth)
{
    CheckDepth(depth);
    switch (const auto kind = unpack.Read<WireKind>()) {
    case WireKind::Null:
        return nullptr;
    case WireKind::ObjectArray: {
        WireArray elements;
        for (std::size_t count = unpack.ReadCount(); count > 0; --count)
            elements.push_back(Read(unpack, depth + 1));
        return elements;
    }
    case WireKind::TypedArray:
        return ReadTypedArray(unpack);
    case WireKind::Table: {
        WireTable table;
        std::size_t count = unpack.ReadCount();
        for (CheckTableSize(count); count > 0; --count) {
            // The key needs its own statement: an assignment evaluates its right side first, so
            // the value would otherwise be read ahead of the key. A repeated key keeps its place
            // and takes the later value.
            const WireValue key = Read(unpack, depth + 1);
            table[key] = Read(unpack, depth + 1);
        }
        return table;
    }
    case WireKind::Custom:
        return ReadCustom(unpack, CustomTypeWith(unpack.Read<std::uint8_t>(), &CustomType::code));
    default:
        return WithScalar(kind, [&]<class T>(const T&) { return WireValue(unpack.Read<T>()); });
    }
}

} // namespace

bool Register(CustomType type)
{
    // Both must be unique, since the code alone selects the type when reading and the type alone
    // selects the code when writing.
    const auto clashes = [&](const CustomType& known) { return known.code == type.code || known.type == type.type; };
    if (std::ranges::any_of(CustomTypes(), clashes))
        return false;
    CustomTypes().push_back(std::move(type));
    return true;
}

WireBytes Encode(const WireValue& value)
{
    Packer pack;
    Write(pack, value, 0);
    return pack.Take();
}

void EncodeArrays(std::span<const WireArray> arrays, WireBytes& bytes)
{
    Packer pack(std::move(bytes));
    pack(WireKind::ObjectArray);
    pack.PutCount(arrays.size());
    for (const WireArray& array : arrays) {
        pack(WireKind::ObjectArray);
        pack.PutCount(array.size());
        // The elements lie two levels down, in an array within the outer one, so they start at the
        // depth that Encode would give them.
        for (const WireValue& element : array)
            Write(pack, element, 2);
    }
    bytes = pack.Take();
}

std::optional<WireValue> Decode(std::span<const std::uint8_t> bytes)
{
    // A custom type's decoder may come back here, with a fresh depth, for as long as a packet nests it.
    constexpr int MAX_REENTRIES = 8;
    static int entries = 0;
    // Eight calls may be nested, and the ninth gives none. The counter is shared by all calls and
    // has no lock, which is why decoding must stay on one thread.
    if (entries == MAX_REENTRIES)
        return std::nullopt;

    ++entries;
    std::optional<WireValue> value;
    try {
        Unpacker unpack(bytes);
        value = Read(unpack, 0);
        if (!unpack.AtEnd())
            value.reset();
    } catch (const std::exception&) {
        // Catches more than WireError, because a custom type's decoder may throw exceptions of its
        // own.
        value.reset();
    }
    --entries;
    return value;
}

std::any Unwrap(const WireValue& value)
{
    switch (value.Kind()) {
    case WireKind::Null:
        return value;
    case WireKind::ObjectArray:
        return value.Elements();
    case WireKind::Table:
        return value.Table();
    case WireKind::Custom:
        // Only the function made in the Register template still knows the C++ type. It serves
        // single objects and arrays alike.
        return CustomTypeWith(value.AsCustom().type, &CustomType::type).unwrap(value);
    case WireKind::TypedArray:
        if (value.AsTyped().kind == WireKind::Custom)
            return CustomTypeWith(value.AsTyped().type, &CustomType::type).unwrap(value);
        // T is the element type here, so an array of the kind Int32 comes out as a vector of
        // std::int32_t.
        return WithScalar(value.AsTyped().kind,
                          [&]<class T>(const T&) { return std::any(value.As<std::vector<T>>()); });
    default:
        return WithScalar(value.Kind(), [&]<class T>(const T&) { return std::any(value.As<T>()); });
    }
}

} // namespace engine::WireCodec
