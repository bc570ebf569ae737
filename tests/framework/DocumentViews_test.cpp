// A document and its views: attaching from either side, either one going first, and repainting all but the sender.
#include "framework/Document.h"
#include "framework/View.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class CCountingHost : public IViewHost {
public:
    void InvalidateView(bool) override { ++invalidated; }
    void MappingChanged() override {}
    bool DoPreparePrinting(CPrintInfo*) override { return true; }
    int invalidated = 0;
};

class CPlainView : public CView {
public:
    void OnDraw(CDC*) override {}
};

class CPlainDocument : public CDocument {};

TEST(DocumentViews, AttachFromEitherSideAndDetachWhenEitherGoes)
{
    auto doc = std::make_unique<CPlainDocument>();
    auto first = std::make_unique<CPlainView>();
    CPlainView second;
    first->SetDocument(doc.get());
    doc->AddView(&second);
    doc->AddView(&second);
    EXPECT_EQ(doc->GetViews(), (std::vector<CView*>{first.get(), &second}));
    EXPECT_EQ(second.GetDocument(), doc.get());

    // Moving a view to another document takes it from the first.
    CPlainDocument other;
    second.SetDocument(&other);
    EXPECT_EQ(doc->GetViews(), std::vector<CView*>{first.get()});
    EXPECT_EQ(other.GetFirstView(), &second);

    first.reset();
    EXPECT_TRUE(doc->GetViews().empty());
    doc->AddView(&second);
    EXPECT_TRUE(other.GetViews().empty());
    doc.reset();
    EXPECT_EQ(second.GetDocument(), nullptr);
}

TEST(DocumentViews, UpdateAllViewsRepaintsEveryViewButTheSender)
{
    CPlainDocument doc;
    CPlainView a, b;
    CCountingHost hostA, hostB;
    a.SetHost(&hostA);
    b.SetHost(&hostB);
    a.SetDocument(&doc);
    b.SetDocument(&doc);
    doc.UpdateAllViews(&a);
    EXPECT_EQ(hostA.invalidated, 0);
    EXPECT_EQ(hostB.invalidated, 1);
    doc.UpdateAllViews(nullptr);
    EXPECT_EQ(hostA.invalidated, 1);
    EXPECT_EQ(hostB.invalidated, 2);
}

} // namespace
