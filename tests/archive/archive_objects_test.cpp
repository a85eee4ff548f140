// Object references: the tags that give classes and objects their indices, the
// class descriptions, schemas, and every way a stored reference can be wrong.
#include "archive/Archive.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/ByteWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// A class of fixed schema 3 with one integer field; it notes what the archive
// told it about its schema. Live instances are counted so that objects the
// archive keeps are seen to be freed with it.
class Probe : public SerializableObject {
public:
    // The address of this object is the identity of the class. The tests compare it with
    // &GetRuntimeClass() before they cast, so GetRuntimeClass must return this very object and
    // never a copy.
    static const ClassInfo classInfo;
    static inline int s_live = 0;

    // Each constructor raises the count that the destructor lowers. A constructor added without
    // the increment would upset the sums in ObjectsNotTakenDieWithTheArchive.
    Probe() { ++s_live; }
    explicit Probe(std::int32_t value) : m_value(value) { ++s_live; }
    // The override compiles only because the base destructor is virtual. Deleting through
    // unique_ptr<SerializableObject> needs that, or the count would not fall.
    ~Probe() override { --s_live; }

    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    void Serialize(Archive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteI32(m_value);
            return;
        }
        // The schema is asked for twice on purpose. The first call gets the stored schema, the
        // second must get 0xFFFFFFFF, and ObjectSchemaCanBeAskedOnce checks both answers.
        m_schema = ar.GetObjectSchema();
        m_secondAsk = ar.GetObjectSchema();
        m_value = ar.ReadI32();
    }

    std::int32_t m_value = 0;
    std::uint32_t m_schema = 0;
    std::uint32_t m_secondAsk = 0;
};
// The name is what the file stores and must match exactly, case included. Schema 3 carries no
// VERSIONABLE_SCHEMA, so a description with any other schema is refused as BadSchema. The last
// member creates the empty object that Serialize then fills.
const ClassInfo Probe::classInfo = {"Probe", 3,
                                    []() -> std::unique_ptr<SerializableObject> { return std::make_unique<Probe>(); }};

// A versionable class (own schema 2) whose reader accepts whatever is stored.
class Versioned : public SerializableObject {
public:
    static const ClassInfo classInfo;
    Versioned() = default;
    explicit Versioned(std::int32_t value) : m_value(value) {}
    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    void Serialize(Archive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteI32(m_value);
            return;
        }
        // For this class the answer is the schema found in the file, not the class's own: a
        // description with schema 7 gives 7 here, although classInfo says 2.
        m_schema = ar.GetObjectSchema();
        m_value = ar.ReadI32();
    }
    std::int32_t m_value = 0;
    std::uint32_t m_schema = 0;
};
// VERSIONABLE_SCHEMA is a mark joined to the number in memory only. The file receives plain 2,
// which SchemaIsWrittenWithoutTheVersionableMark checks.
const ClassInfo Versioned::classInfo = {
    "Versioned", 2 | VERSIONABLE_SCHEMA,
    []() -> std::unique_ptr<SerializableObject> { return std::make_unique<Versioned>(); }};

// Holds a reference to another object and asks for its own schema only after
// the inner object has been read.
class Holder : public SerializableObject {
public:
    static const ClassInfo classInfo;
    const ClassInfo& GetRuntimeClass() const override { return classInfo; }
    void Serialize(Archive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteObject(m_inner);
            return;
        }
        // This order is the point of the class. Reading the inner object runs another Serialize
        // that asks for its own schema, and the outer schema must still be there afterwards.
        // Swapping the two lines would leave the nested case untested.
        m_inner = ar.ReadObject().object;
        m_schema = ar.GetObjectSchema();
    }
    // Holder does not own this object. When storing, it belongs to the test; after loading, the
    // archive keeps it, so the pointer is valid only while the archive lives or until someone
    // takes the object over.
    SerializableObject* m_inner = nullptr;
    std::uint32_t m_schema = 0;
};
// Schema 5 differs from Probe's 3, so a mix-up of outer and inner schema shows in the result.
const ClassInfo Holder::classInfo = {
    "Holder", 5, []() -> std::unique_ptr<SerializableObject> { return std::make_unique<Holder>(); }};

// Registered but not creatable by name.
const ClassInfo kAbstractClass = {"Abstract", 1, nullptr};

// The class infos are defined above the registry in the same file, so they are initialised before
// it is built from their addresses. A new test class must be listed here, or reading it by name
// ends in BadClass.
const ClassRegistry kRegistry{&Probe::classInfo, &Versioned::classInfo, &Holder::classInfo, &kAbstractClass};

// Runs read on a fresh loading archive and gives the kind of the ArchiveException thrown, or
// nullopt when there was none. Other exceptions pass through. The archive dies before the function
// returns, so callers must not keep pointers to objects it still owns.
std::optional<ArchiveErrorKind> LoadError(const Bytes& bytes, const std::function<void(Archive&)>& read)
{
    try {
        Archive ar(bytes, kRegistry);
        read(ar);
    } catch (const ArchiveException& e) {
        return e.Kind();
    }
    return std::nullopt;
}

// The four bytes of an integer field as Serialize stores it. The cast keeps the two's complement
// pattern, so -1 becomes 0xFFFFFFFF.
Bytes I32Bytes(std::int32_t v)
{
    return ByteWriter{}.U32(static_cast<std::uint32_t>(v)).bytes;
}

} // namespace

// ---------------------------------------------------------------- writing

TEST(ArchiveObjects, FirstObjectBringsItsClassLaterOnesTheClassIndex)
{
    // Classes and objects draw their indices from one sequence starting at 1: the class Probe
    // takes 1, then a, b and c take 2, 3 and 4. A later object of a known class is tagged 0x8000
    // plus the class index, hence 0x8001 before the fields of b and c.
    Probe a(1), b(2), c(3);
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
    });
    const Bytes expected = ByteWriter{}
                               .NewClass(3, "Probe")
                               .Append(I32Bytes(1))
                               .U16(0x8001)
                               .Append(I32Bytes(2))
                               .U16(0x8001)
                               .Append(I32Bytes(3))
                               .bytes;
    EXPECT_EQ(bytes, expected);
}

TEST(ArchiveObjects, NullAndRepeatedObjectsAreReferences)
{
    Probe a(7), b(8);
    const Bytes bytes = Store([&](Archive& ar) {
        ar.WriteObject(nullptr);
        ar.WriteObject(&a); // class 1, object 2
        ar.WriteObject(&a);
        ar.WriteObject(&b); // object 3
        ar.WriteObject(&b);
        ar.WriteObject(&a);
    });
    // Null takes no index: it comes first, yet Probe is still class 1 and a is object 2. A tag
    // without the high bit refers to an object already written and has no fields after it, so the
    // repeats of a and b are just 2 and 3.
    const Bytes expected = ByteWriter{}
                               .U16(0)
                               .NewClass(3, "Probe")
                               .Append(I32Bytes(7))
                               .U16(2)
                               .U16(0x8001)
                               .Append(I32Bytes(8))
                               .U16(3)
                               .U16(2)
                               .bytes;
    EXPECT_EQ(bytes, expected);

    Archive ar(bytes, kRegistry);
    EXPECT_EQ(ar.ReadObject().kind, Archive::RefKind::Null);
    const Archive::ObjectRef first = ar.ReadObject();
    // This has to be an ASSERT, because the next line dereferences the object, and a null or
    // repeated reference here would make every later comparison meaningless.
    ASSERT_EQ(first.kind, Archive::RefKind::New);
    EXPECT_EQ(static_cast<Probe*>(first.object)->m_value, 7);
    const Archive::ObjectRef again = ar.ReadObject();
    EXPECT_EQ(again.kind, Archive::RefKind::Existing);
    EXPECT_EQ(again.object, first.object);
    const Archive::ObjectRef second = ar.ReadObject();
    ASSERT_EQ(second.kind, Archive::RefKind::New);
    EXPECT_EQ(static_cast<Probe*>(second.object)->m_value, 8);
    EXPECT_EQ(ar.ReadObject().object, second.object);
    EXPECT_EQ(ar.ReadObject().object, first.object);
    // Nothing may be left over: each null or repeated reference must have consumed its two tag
    // bytes and no more.
    EXPECT_EQ(ar.Remaining(), 0u);
}

TEST(ArchiveObjects, SchemaIsWrittenWithoutTheVersionableMark)
{
    Versioned v(5);
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteObject(&v); });
    EXPECT_EQ(bytes, ByteWriter{}.NewClass(2, "Versioned").Append(I32Bytes(5)).bytes);
}

// ---------------------------------------------------------------- big indices

// Past index 0x7FFE a tag no longer fits 15 bits: 0x7FFF then the 32-bit tag.
// The class written here takes index 0x7FFF exactly, the first one that needs
// the long form, and objects beyond it are referred to the long way too.
TEST(ArchiveObjects, BigTagsRoundTrip)
{
    // The class Probe takes index 1, so probe i gets index i + 2 and the last one gets 1 + 0x7FFD
    // = 0x7FFE, the largest index with a short tag. Changing this number shifts every index
    // expected below.
    constexpr std::uint32_t kProbes = 0x7FFD; // objects 2 .. 0x7FFE
    std::vector<std::unique_ptr<Probe>> probes;
    for (std::uint32_t i = 0; i < kProbes; ++i)
        probes.push_back(std::make_unique<Probe>(static_cast<std::int32_t>(i)));
    Versioned v1(-1), v2(-2); // class 0x7FFF, objects 0x8000 and 0x8001

    const Bytes bytes = Store([&](Archive& ar) {
        for (const auto& p : probes)
            ar.WriteObject(p.get());
        ar.WriteObject(&v1);
        ar.WriteObject(&v2);
        ar.WriteObject(probes.back().get());  // index 0x7FFE: still short
        ar.WriteObject(&v1);                  // index 0x8000
        ar.WriteObject(&v2);                  // index 0x8001
        ar.WriteObject(probes.front().get()); // index 2
    });

    // A new class is announced by the same 16-bit tag however high its index. The second Versioned
    // shows why class 0x7FFF needs the long form: 0x8000 | 0x7FFF would be 0xFFFF, the tag of a
    // new class. After the escape 0x7FFF the class mark moves to the top bit of 32, giving
    // 0x80007FFF. Object 0x7FFE still fits the short form, while 0x8000 and 0x8001 do not.
    const Bytes tail = ByteWriter{}
                           .NewClass(2, "Versioned")
                           .Append(I32Bytes(-1))
                           .U16(0x7FFF)
                           .U32(0x80007FFFu)
                           .Append(I32Bytes(-2))
                           .U16(0x7FFE)
                           .U16(0x7FFF)
                           .U32(0x8000)
                           .U16(0x7FFF)
                           .U32(0x8001)
                           .U16(2)
                           .bytes;
    // Without this check a store that came out too short would make the iterator subtraction below
    // run before the start of the buffer.
    ASSERT_GT(bytes.size(), tail.size());
    EXPECT_EQ(Bytes(bytes.end() - static_cast<std::ptrdiff_t>(tail.size()), bytes.end()), tail);

    Archive ar(bytes, kRegistry);
    std::vector<SerializableObject*> read;
    for (std::uint32_t i = 0; i < kProbes; ++i) {
        const Archive::ObjectRef ref = ar.ReadObject();
        // ASSERT ends the test at the first mismatch; EXPECT could report the same slip for more
        // than thirty thousand objects.
        ASSERT_EQ(ref.kind, Archive::RefKind::New);
        ASSERT_EQ(static_cast<Probe*>(ref.object)->m_value, static_cast<std::int32_t>(i));
        read.push_back(ref.object);
    }
    const Archive::ObjectRef r1 = ar.ReadObject();
    const Archive::ObjectRef r2 = ar.ReadObject();
    ASSERT_EQ(r1.kind, Archive::RefKind::New);
    ASSERT_EQ(r2.kind, Archive::RefKind::New);
    ASSERT_EQ(&r2.object->GetRuntimeClass(), &Versioned::classInfo);
    EXPECT_EQ(static_cast<Versioned*>(r1.object)->m_value, -1);
    EXPECT_EQ(static_cast<Versioned*>(r2.object)->m_value, -2);
    EXPECT_EQ(static_cast<Versioned*>(r2.object)->m_schema, 2u);
    // Comparing pointers shows that the reader numbers classes and objects as the writer did. One
    // index counted differently would yield another object or an error.
    EXPECT_EQ(ar.ReadObject().object, read.back());
    EXPECT_EQ(ar.ReadObject().object, r1.object);
    EXPECT_EQ(ar.ReadObject().object, r2.object);
    EXPECT_EQ(ar.ReadObject().object, read.front());
    EXPECT_EQ(ar.Remaining(), 0u);
}

// ---------------------------------------------------------------- reading references

namespace {
// Three Probes: class index 1, objects 2, 3 and 4.
Bytes ThreeProbes()
{
    // These three die on return and only the bytes leave, so a caller that counts live Probes
    // finds the number unchanged.
    Probe a(10), b(20), c(30);
    return Store([&](Archive& ar) {
        ar.WriteObject(&a);
        ar.WriteObject(&b);
        ar.WriteObject(&c);
    });
}
} // namespace

struct ReferenceCase {
    // Becomes part of the gtest name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    Bytes tail;                            // read after the three Probes
    std::optional<ArchiveErrorKind> error; // or the outcome below
    Archive::RefKind kind = Archive::RefKind::Null;
    std::int32_t value = 0; // of the Probe referred to or created
};

class ArchiveReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(ArchiveReference, ReadsOrRejects)
{
    const ReferenceCase& c = GetParam();
    Bytes bytes = ThreeProbes();
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    // A failed ASSERT inside the lambda leaves only the lambda, not the test. This flag shows that
    // the fourth read really came back, and the last check ties it to the absence of an expected
    // error.
    bool read = false;
    const auto error = LoadError(bytes, [&](Archive& ar) {
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(ar.ReadObject().kind, Archive::RefKind::New);
        const Archive::ObjectRef result = ar.ReadObject();
        read = true;
        EXPECT_EQ(result.kind, c.kind);
        if (c.kind != Archive::RefKind::Null) {
            ASSERT_NE(result.object, nullptr);
            // The class must be known before the static_cast, which checks nothing itself.
            ASSERT_EQ(&result.object->GetRuntimeClass(), &Probe::classInfo);
            EXPECT_EQ(static_cast<Probe*>(result.object)->m_value, c.value);
        }
    });
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(read, !c.error.has_value());
}

// After the three Probes, index 1 is the class, 2 to 4 are the objects holding 10, 20 and 30, and
// 5 is the first index not handed out. So tag 1 names a class where an object is wanted, and
// 0x8002 names an object where a class is wanted; both are BadIndex. 0x7FFF followed by 3 is the
// long way to the second Probe, value 20. FieldsCutOff has a good tag but two of the four field
// bytes, so the error comes from inside Serialize.
INSTANTIATE_TEST_SUITE_P(
    Tags, ArchiveReference,
    testing::Values(
        ReferenceCase{"Null", ByteWriter{}.U16(0).bytes, std::nullopt, Archive::RefKind::Null},
        ReferenceCase{"BackToFirst", ByteWriter{}.U16(2).bytes, std::nullopt, Archive::RefKind::Existing, 10},
        ReferenceCase{"BackToLast", ByteWriter{}.U16(4).bytes, std::nullopt, Archive::RefKind::Existing, 30},
        ReferenceCase{"IndexNotHandedOut", ByteWriter{}.U16(5).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"IndexFarBeyond", ByteWriter{}.U16(0x7FFE).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"IndexOfAClass", ByteWriter{}.U16(1).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"ClassIndexZero", ByteWriter{}.U16(0x8000).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"ClassIndexOfAnObject", ByteWriter{}.U16(0x8002).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"ClassIndexNotHandedOut", ByteWriter{}.U16(0x8005).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"KnownClass", ByteWriter{}.U16(0x8001).Append(I32Bytes(40)).bytes, std::nullopt,
                      Archive::RefKind::New, 40},
        // The long forms are read for small indices too.
        ReferenceCase{"LongBackReference", ByteWriter{}.U16(0x7FFF).U32(3).bytes, std::nullopt,
                      Archive::RefKind::Existing, 20},
        ReferenceCase{"LongClassIndex", ByteWriter{}.U16(0x7FFF).U32(0x80000001u).Append(I32Bytes(50)).bytes,
                      std::nullopt, Archive::RefKind::New, 50},
        ReferenceCase{"LongNull", ByteWriter{}.U16(0x7FFF).U32(0).bytes, std::nullopt, Archive::RefKind::Null},
        ReferenceCase{"LongIndexNotHandedOut", ByteWriter{}.U16(0x7FFF).U32(5).bytes, ArchiveErrorKind::BadIndex},
        ReferenceCase{"LongClassIndexNotHandedOut", ByteWriter{}.U16(0x7FFF).U32(0x80000009u).bytes,
                      ArchiveErrorKind::BadIndex},
        ReferenceCase{"LongClassIndexZero", ByteWriter{}.U16(0x7FFF).U32(0x80000000u).bytes,
                      ArchiveErrorKind::BadIndex},
        ReferenceCase{"TagCutOff", ByteWriter{}.U8(2).bytes, ArchiveErrorKind::EndOfFile},
        ReferenceCase{"LongTagCutOff", ByteWriter{}.U16(0x7FFF).U16(3).bytes, ArchiveErrorKind::EndOfFile},
        ReferenceCase{"FieldsCutOff", ByteWriter{}.U16(0x8001).U16(1).bytes, ArchiveErrorKind::EndOfFile}),
    [](const testing::TestParamInfo<ReferenceCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- class descriptions

struct ClassCase {
    const char* name;
    Bytes bytes;
    std::optional<ArchiveErrorKind> error;
    std::uint32_t schemaSeen = 0; // by the object's reader when accepted
};

class ArchiveClassDescription : public testing::TestWithParam<ClassCase> {};

TEST_P(ArchiveClassDescription, AcceptsOrRejects)
{
    const ClassCase& c = GetParam();
    std::uint32_t seen = 0;
    // In the rejected cases ReadObject throws, so the lines after it run only for descriptions
    // that were accepted. The object has to be examined in here, because the archive frees it
    // before LoadError returns.
    const auto error = LoadError(c.bytes, [&](Archive& ar) {
        SerializableObject* o = ar.ReadObject().object;
        if (&o->GetRuntimeClass() == &Probe::classInfo)
            seen = static_cast<Probe*>(o)->m_schema;
        else if (&o->GetRuntimeClass() == &Versioned::classInfo)
            seen = static_cast<Versioned*>(o)->m_schema;
    });
    EXPECT_EQ(error, c.error);
    if (!c.error) {
        EXPECT_EQ(seen, c.schemaSeen);
    }
}

// A description is the tag 0xFFFF, a 16-bit schema, a 16-bit name length and the name. A length of
// 64 with three bytes present is BadClass, while a length of 5 with the same three bytes is
// EndOfFile: the limit is tested before the name is read. Schema 0 is no wildcard for a fixed
// class. Abstract is found in the registry but has no function to create it, so it ends in
// BadClass like an unknown name.
INSTANTIATE_TEST_SUITE_P(
    Classes, ArchiveClassDescription,
    testing::Values(
        ClassCase{"OwnSchema", ByteWriter{}.NewClass(3, "Probe").Append(I32Bytes(1)).bytes, std::nullopt, 3},
        ClassCase{"OtherSchemaOfFixedClass", ByteWriter{}.NewClass(4, "Probe").Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadSchema},
        ClassCase{"SchemaZeroOfFixedClass", ByteWriter{}.NewClass(0, "Probe").Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadSchema},
        ClassCase{"VersionableOwnSchema", ByteWriter{}.NewClass(2, "Versioned").Append(I32Bytes(1)).bytes, std::nullopt,
                  2},
        ClassCase{"VersionableOtherSchema", ByteWriter{}.NewClass(7, "Versioned").Append(I32Bytes(1)).bytes,
                  std::nullopt, 7},
        ClassCase{"UnknownName", ByteWriter{}.NewClass(3, "Prob").Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadClass},
        ClassCase{"NameInOtherCase", ByteWriter{}.NewClass(3, "probe").Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadClass},
        ClassCase{"NameOf63Bytes", ByteWriter{}.NewClass(3, std::string(63, 'P')).Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadClass},
        ClassCase{"NameOf64Bytes", ByteWriter{}.NewClass(3, std::string(64, 'P')).Append(I32Bytes(1)).bytes,
                  ArchiveErrorKind::BadClass},
        // The length alone condemns it, before the name's bytes are needed.
        ClassCase{"NameOf64BytesCutOff", ByteWriter{}.U16(0xFFFF).U16(3).U16(64).Raw("Pro").bytes,
                  ArchiveErrorKind::BadClass},
        ClassCase{"NameOf65535Bytes", ByteWriter{}.U16(0xFFFF).U16(3).U16(0xFFFF).bytes, ArchiveErrorKind::BadClass},
        ClassCase{"NotCreatableByName", ByteWriter{}.NewClass(1, "Abstract").bytes, ArchiveErrorKind::BadClass},
        ClassCase{"NameCutOff", ByteWriter{}.U16(0xFFFF).U16(3).U16(5).Raw("Pro").bytes, ArchiveErrorKind::EndOfFile},
        ClassCase{"SchemaCutOff", ByteWriter{}.U16(0xFFFF).U8(3).bytes, ArchiveErrorKind::EndOfFile}),
    [](const testing::TestParamInfo<ClassCase>& info) { return std::string(info.param.name); });

TEST(ArchiveObjects, StoredSchemaOfVersionableClassHoldsForLaterObjects)
{
    // The description with schema 9 appears once and becomes class 1. The second object has only
    // the tag 0x8001, so its schema must come from what the archive remembered, not from the 2 in
    // classInfo.
    const Bytes bytes = ByteWriter{}.NewClass(9, "Versioned").Append(I32Bytes(1)).U16(0x8001).Append(I32Bytes(2)).bytes;
    Archive ar(bytes, kRegistry);
    auto* first = static_cast<Versioned*>(ar.ReadObject().object);
    auto* second = static_cast<Versioned*>(ar.ReadObject().object);
    EXPECT_EQ(first->m_schema, 9u);
    EXPECT_EQ(second->m_schema, 9u);
    EXPECT_EQ(second->m_value, 2);
}

// ---------------------------------------------------------------- GetObjectSchema

TEST(ArchiveObjects, ObjectSchemaCanBeAskedOnce)
{
    // Two objects are needed to show that the single answer is renewed for each one. If the first
    // object used it up for good, the second would see 0xFFFFFFFF as its schema.
    const Bytes bytes = ByteWriter{}.NewClass(3, "Probe").Append(I32Bytes(1)).U16(0x8001).Append(I32Bytes(2)).bytes;
    Archive ar(bytes, kRegistry);
    auto* first = static_cast<Probe*>(ar.ReadObject().object);
    auto* second = static_cast<Probe*>(ar.ReadObject().object);
    for (Probe* p : {first, second}) {
        EXPECT_EQ(p->m_schema, 3u);
        EXPECT_EQ(p->m_secondAsk, 0xFFFFFFFFu);
    }
    // Outside any object there is nothing to tell.
    EXPECT_EQ(ar.GetObjectSchema(), 0xFFFFFFFFu);
}

TEST(ArchiveObjects, ReadingAnInnerObjectKeepsTheOuterSchema)
{
    Holder holder;
    Probe inner(4);
    holder.m_inner = &inner;
    const Bytes bytes = Store([&](Archive& ar) { ar.WriteObject(&holder); });
    Archive ar(bytes, kRegistry);
    auto* read = static_cast<Holder*>(ar.ReadObject().object);
    ASSERT_NE(read->m_inner, nullptr);
    EXPECT_EQ(static_cast<Probe*>(read->m_inner)->m_schema, 3u);
    // 3 here would mean that the inner object's schema had replaced the outer one, and 0xFFFFFFFF
    // that the inner object had used up the answer.
    EXPECT_EQ(read->m_schema, 5u);
}

// ---------------------------------------------------------------- ownership

TEST(ArchiveObjects, ObjectsNotTakenDieWithTheArchive)
{
    // The test counts from the current number rather than from zero, so it does not depend on
    // Probes alive elsewhere.
    const int before = Probe::s_live;
    const Bytes bytes = ThreeProbes();
    // Declared outside the block so that the taken object outlives the archive.
    std::unique_ptr<SerializableObject> kept;
    {
        Archive ar(bytes, kRegistry);
        ar.ReadObject();
        // TakeObject hands the second Probe, value 20, to the caller. The object is neither copied
        // nor destroyed by this, so the count below is still three above the start.
        kept = ar.TakeObject(ar.ReadObject().object);
        ar.ReadObject();
        EXPECT_EQ(Probe::s_live, before + 3);
    }
    // The first and third Probe went with the archive; the one left is the one that was taken.
    EXPECT_EQ(Probe::s_live, before + 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(static_cast<Probe*>(kept.get())->m_value, 20);
    kept.reset();
    EXPECT_EQ(Probe::s_live, before);
}

struct RequiredCase {
    const char* name;
    // Indices in the tail build on that first Probe: 0x8001 makes another object of its class, 2
    // points back to it.
    Bytes tail; // after one Probe (class 1, object 2)
    std::optional<ArchiveErrorKind> error;
};

class ArchiveReadNewObject : public testing::TestWithParam<RequiredCase> {};

TEST_P(ArchiveReadNewObject, DemandsAFreshObjectOfTheClass)
{
    const RequiredCase& c = GetParam();
    const Bytes bytes = ByteWriter{}.NewClass(3, "Probe").Append(I32Bytes(1)).Append(c.tail).bytes;
    // Declared outside the lambda because LoadError destroys its archive before returning. The
    // value check afterwards therefore reads an object that must no longer depend on the archive.
    std::unique_ptr<SerializableObject> object;
    const auto error = LoadError(bytes, [&](Archive& ar) {
        // Uses up the leading Probe, so that its class and object have their indices and the tail
        // is what ReadNewObject meets.
        ar.ReadObject();
        object = ar.ReadNewObject(Probe::classInfo);
    });
    EXPECT_EQ(error, c.error);
    if (!c.error) {
        // It belongs to the caller now and outlives the archive.
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(static_cast<Probe*>(object.get())->m_value, 6);
    }
}

// ReadNewObject is stricter than ReadObject: null and a reference back to object 2 are valid tags,
// yet here they are BadIndex, since neither gives a new object to own. A well-formed Versioned is
// new but not the class asked for, which is BadClass. Fresh holds 6 where the first Probe holds 1,
// so returning the wrong object would show.
INSTANTIATE_TEST_SUITE_P(
    Values, ArchiveReadNewObject,
    testing::Values(RequiredCase{"Fresh", ByteWriter{}.U16(0x8001).Append(I32Bytes(6)).bytes, std::nullopt},
                    RequiredCase{"Null", ByteWriter{}.U16(0).bytes, ArchiveErrorKind::BadIndex},
                    RequiredCase{"BackReference", ByteWriter{}.U16(2).bytes, ArchiveErrorKind::BadIndex},
                    RequiredCase{"OtherClass", ByteWriter{}.NewClass(2, "Versioned").Append(I32Bytes(6)).bytes,
                                 ArchiveErrorKind::BadClass}),
    [](const testing::TestParamInfo<RequiredCase>& info) { return std::string(info.param.name); });
