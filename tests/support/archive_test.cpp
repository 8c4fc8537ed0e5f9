/*
 * Round-trip tests for the archive writer and reader: the byte layout of strings, counts and
 * object tags, and the refusal of bad input with FormatError. Node is the one stored class, and
 * NodeFactory lets the reader make it under the names "CNode" and "CLeaf". Each new class and each
 * new object draws an index from one running counter. Later objects refer back to their class by
 * that index with the high bit set, and indexes too large for the two-byte tag go through the
 * escape word 0x7FFF followed by a four-byte tag.
 */
#include "support/archive.h"

#include <gtest/gtest.h>

#include "support/format_error.h"

namespace kelvo {
namespace {

// A stored class holding one byte and optionally child objects, enough to exercise the tags.
class Node : public CObject {
public:
    explicit Node(std::string name = "CNode") : name_(std::move(name)) {}
    const char* ClassName() const override { return name_.c_str(); }
    // Store and Load must stay mirrored: one value byte, a count, then one tagged object per
    // child, in that order.
    void Store(ArchiveWriter& ar) const override {
        ar.U8(value);
        ar.Count(static_cast<std::uint32_t>(children.size()));
        for (const auto& c : children) ar.Object(*c);
    }
    void Load(ArchiveReader& ar) override {
        value = ar.U8();
        auto n = ar.Count(2);
        // Children are read as Node, so a child tag naming a class NodeFactory does not make fails
        // the whole load.
        for (std::uint32_t i = 0; i < n; ++i) children.push_back(ar.ObjectOf<Node>("node"));
    }
    std::uint8_t value = 0;
    std::vector<std::unique_ptr<Node>> children;

private:
    std::string name_;
};

ClassFactory NodeFactory() {
    return [](std::string_view name) -> std::unique_ptr<CObject> {
        // Any other name yields null; the unknown-class case below shows the reader refusing it
        // with a FormatError.
        if (name == "CNode" || name == "CLeaf") return std::make_unique<Node>(std::string(name));
        return nullptr;
    };
}

TEST(ArchiveTest, StringLengthForms) {
    struct Case {
        std::size_t length;
        Bytes prefix;
    };
    // Up to 254 the length is one byte; 0xFF then a little-endian 16-bit length covers 255 to
    // 65533 (300 becomes 0xFF 0x2C 0x01); from 65534 the 16-bit word is 0xFFFF and a 32-bit length
    // follows (70000 is 0x00011170).
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        ArchiveWriter w;
        const std::string text(c.length, 'x');
        w.String(text);
        const Bytes& out = w.bytes();
        ASSERT_EQ(out.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_EQ(Bytes(out.begin(), out.begin() + static_cast<long>(c.prefix.size())), c.prefix) << c.length;
        ArchiveReader r(out, nullptr);
        EXPECT_EQ(r.String(), text);
    }
}

TEST(ArchiveTest, CountForms) {
    ArchiveWriter w;
    w.Count(3);
    w.Count(0xFFFE);
    w.Count(0x12345);
    // A count is a little-endian 16-bit word; 0x12345 does not fit, so the word 0xFFFF is written
    // and the full 32-bit value follows.
    EXPECT_EQ(w.bytes(), (Bytes{0x03, 0x00, 0xFE, 0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}));
}

TEST(ArchiveTest, TagsShareOneRunningIndex) {
    Node root;
    root.children.push_back(std::make_unique<Node>("CLeaf"));
    root.children.push_back(std::make_unique<Node>("CLeaf"));
    root.children.push_back(std::make_unique<Node>());
    ArchiveWriter w;
    w.Object(root);
    // The third child's class is already known, so its tag is class index 3 with the high bit set
    // (0x8003) rather than a new class record.
    const Bytes expected = {
        0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e', 0x00, 0x03, 0x00,  // class 1, object 2
        0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f', 0x00, 0x00, 0x00,  // class 3, object 4
        0x03, 0x80, 0x00, 0x00, 0x00,                                                   // object 5 of class 3
        0x01, 0x80, 0x00, 0x00, 0x00,                                                   // object 6 of class 1
    };
    EXPECT_EQ(w.bytes(), expected);
    ArchiveReader r(w.bytes(), NodeFactory());
    auto back = r.ObjectOf<Node>("node");
    ASSERT_EQ(back->children.size(), 3u);
    EXPECT_STREQ(back->children[1]->ClassName(), "CLeaf");
    EXPECT_STREQ(back->children[2]->ClassName(), "CNode");
}

TEST(ArchiveTest, BigIndexFormPastTheSmallTagRange) {
    Node root;
    // The root is object 2 and CLeaf is class 3, so the 0x7FFF leaves push the running index past
    // the two-byte tag range.
    for (int i = 0; i < 0x7FFF; ++i) root.children.push_back(std::make_unique<Node>("CLeaf"));
    root.children.push_back(std::make_unique<Node>());  // class 1 again, now with a big running index
    ArchiveWriter w;
    w.Object(root);
    const Bytes& out = w.bytes();
    // The last object references class 1 through the small form; check the reader sees all of them.
    ArchiveReader r(out, NodeFactory());
    EXPECT_EQ(r.ObjectOf<Node>("node")->children.size(), 0x8000u);

    // A hand-made big-index tag: new object of class 1 written as 0x7FFF, 0x80000001.
    const Bytes big = {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C',  'N',  'o',  'd',  'e', 0x09,
                       0x01, 0x00, 0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80, 0x04, 0x00, 0x00};
    ArchiveReader rb(big, NodeFactory());
    auto node = rb.ObjectOf<Node>("node");
    ASSERT_EQ(node->children.size(), 1u);
    EXPECT_EQ(node->children[0]->value, 4);
}

TEST(ArchiveTest, WriterUsesBigIndexForClassesPastTheSmallRange) {
    // Enough objects of one class that a second class gets an index of 0x7FFF or more.
    Node root;
    for (int i = 0; i < 0x7FFE; ++i) root.children.push_back(std::make_unique<Node>());
    auto leaf = std::make_unique<Node>("CLeaf");
    root.children.push_back(std::move(leaf));
    root.children.push_back(std::make_unique<Node>("CLeaf"));
    ArchiveWriter w;
    w.Object(root);
    const Bytes& out = w.bytes();
    // Class CLeaf took index 0x8001 (after class 1 and 0x7FFF objects), so its second object is
    // written in the big form.
    const Bytes tail(out.end() - 9, out.end());
    EXPECT_EQ(tail, (Bytes{0xFF, 0x7F, 0x01, 0x80, 0x00, 0x80, 0x00, 0x00, 0x00}));
    ArchiveReader r(out, NodeFactory());
    EXPECT_EQ(r.ObjectOf<Node>("node")->children.size(), 0x8000u);
}

TEST(ArchiveTest, RefusesBadObjectsWithAFormatError) {
    // The sixth case is a root with one child whose tag 0x0002 points back at the root itself; the
    // last declares 0x7FFFFFFF children after the 0xFFFF escape, far more than the input holds.
    const std::vector<Bytes> cases = {
        {0x00, 0x00},                                                   // null reference
        {0xFF, 0xFF, 0x02, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e'},  // wrong schema
        {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'X', 'o', 'd', 'e'},  // unknown class
        {0x05, 0x80, 0x00},                                             // unknown class index
        {0x01, 0x00},                                                   // reference to nothing
        {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e', 0x00, 0x01, 0x00, 0x02, 0x00},  // self again
        {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e', 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F},
    };
    for (const auto& bytes : cases) {
        ArchiveReader r(bytes, NodeFactory());
        EXPECT_THROW(r.ObjectOf<Node>("node"), FormatError);
    }
}

TEST(ArchiveTest, ChecksTheClassBeforeReadingTheRecord) {
    const Bytes leaf = {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f'};
    ArchiveReader r(leaf, NodeFactory());
    class Other : public CObject {
        const char* ClassName() const override { return "COther"; }
        void Store(ArchiveWriter&) const override {}
        void Load(ArchiveReader&) override {}
    };
    try {
        r.ObjectOf<Other>("other");
        FAIL();
    } catch (const FormatError& e) {
        // The message must name the class actually found in the stream.
        EXPECT_NE(std::string(e.what()).find("CLeaf"), std::string::npos);
    }
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ArchiveTest, LengthsLargerThanTheInputAreRefusedBeforeAllocating) {
    // The string length is 0x7FFFFFFF with a single byte of text behind it; the count is
    // 0x0FFFFFFF with two bytes behind it.
    const Bytes longString = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 'a'};
    ArchiveReader strings(longString, nullptr);
    EXPECT_THROW(strings.String(), FormatError);
    const Bytes longCount = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00, 0x00};
    ArchiveReader counts(longCount, nullptr);
    EXPECT_THROW(counts.Count(2), FormatError);
}

}  // namespace
}  // namespace kelvo
