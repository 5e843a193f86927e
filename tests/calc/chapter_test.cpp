#include "chapter.h"
#include "chapter_plan.h"
#include "chapter_report.h"
#include "chapter_values.h"
#include "givens.h"
#include "row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace
{

using calc::Element;
using calc::chapter::Solution;

Solution SolveLine(const char *line, bool exact = false)
{
    const calc::GivenLine givens = calc::ReadGivens(line);
    EXPECT_EQ(givens.problem, calc::GivenProblem::None) << line;
    return calc::chapter::Solve(givens.givens, {.exactValues = exact});
}

std::string Value(const calc::Number &number)
{
    std::string text;
    calc::AppendNumber(text, number);
    return text;
}

// Each triangle as "a b c | S | types", the triangles one after the other with "; ".
std::string Triangles(const Solution &solution)
{
    std::string text;
    for (const calc::chapter::SolvedTriangle &t : solution.triangles) {
        text += text.empty() ? "" : "; ";
        text += Value(t.Of(Element::SideA)) + " " + Value(t.Of(Element::SideB)) + " " +
                Value(t.Of(Element::SideC)) + " | " + Value(t.Of(Element::Area)) + " | " +
                calc::chapter::TypeText(t);
    }
    return text;
}

// The closed forms, each pinned once: the triangles of the givens, and how they were decided.
struct ClosedCase {
    const char *name;
    const char *line;
    const char *triangles;
    calc::chapter::RouteKind route;
    calc::chapter::Decision decision = calc::chapter::Decision::Exact;
};

std::ostream &operator<<(std::ostream &os, const ClosedCase &c)
{
    return os << c.name;
}

class ClosedFormTest : public testing::TestWithParam<ClosedCase>
{
};

TEST_P(ClosedFormTest, GivesEveryTriangle)
{
    const ClosedCase &c = GetParam();
    const Solution solution = SolveLine(c.line);
    EXPECT_EQ(Triangles(solution), c.triangles);
    EXPECT_EQ(solution.route.kind, c.route);
    EXPECT_EQ(solution.decision, c.decision);
}

using calc::chapter::Decision;
using calc::chapter::RouteKind;

INSTANTIATE_TEST_SUITE_P(
    Triples, ClosedFormTest,
    testing::Values(
        ClosedCase{"SideAngleSide", "a=5 b=7 gamma=60",
                   "5 7 6.2449979983984 | 15.1554445662277 | остроъгълен, разностранен",
                   RouteKind::SideAngleSide},
        ClosedCase{"ThreeSidesRight", "a=3 b=4 c=5", "3 4 5 | 6 | правоъгълен, разностранен",
                   RouteKind::ThreeSides},
        ClosedCase{"ThreeAltitudes", "ha=4 hb=3 hc=2.4", "3 4 5 | 6 | правоъгълен, разностранен",
                   RouteKind::ThreeAltitudes},
        ClosedCase{"ThreeMedians", "ma=3 mb=4 mc=5",
                   "5.69600249687835 4.80740170061865 3.33333333333333 | 8 | остроъгълен, "
                   "разностранен",
                   RouteKind::ThreeMedians},
        ClosedCase{"AmbiguousTwo", "a=1.5 b=2 alpha=30",
                   "1.5 2 2.85008479631877 | 1.42504239815939 | тъпоъгълен, разностранен; 1.5 2 "
                   "0.614016818818982 | 0.307008409409491 | тъпоъгълен, разностранен",
                   RouteKind::SideSideAngle},
        // sin β = 2·sin 30°/1 = 1 exactly: one triangle, right-angled at B.
        ClosedCase{"AmbiguousOnTheEdge", "a=1 b=2 alpha=30",
                   "1 2 1.73205080756888 | 0.866025403784439 | правоъгълен, разностранен",
                   RouteKind::SideSideAngle},
        ClosedCase{"AmbiguousObtuse", "a=3 b=2 alpha=120",
                   "3 2 1.44948974278318 | 1.2552949397752 | тъпоъгълен, разностранен",
                   RouteKind::SideSideAngle},
        ClosedCase{"AmbiguousIsosceles", "a=0.1 b=0.1 beta=40.5",
                   "0.1 0.1 0.152081193120006 | 0.00493844170297569 | тъпоъгълен, равнобедрен",
                   RouteKind::SideSideAngle, Decision::Numeric},
        // a² = 0.01 + 0.01 − 2·0.01·cos 60°: exactly 0.1, and equilateral.
        ClosedCase{"RoundSideAndEquilateral", "b=0.1 c=0.1 alpha=60",
                   "0.1 0.1 0.1 | 0.00433012701892219 | остроъгълен, равностранен",
                   RouteKind::SideAngleSide},
        ClosedCase{"TwoAnglesAndPerimeter", "alpha=30 beta=60 P=12",
                   "2.53589838486225 4.39230484541326 5.07179676972449 | 5.56921938165306 | "
                   "правоъгълен, разностранен",
                   RouteKind::TwoAngles},
        ClosedCase{"TwoAnglesAndInradius", "alpha=90 gamma=45 r=1",
                   "4.82842712474619 3.4142135623731 3.4142135623731 | 5.82842712474619 | "
                   "правоъгълен, равнобедрен",
                   RouteKind::TwoAngles},
        ClosedCase{"TwoTypedAnglesMakeARightOne", "alpha=40 beta=50 c=1",
                   "0.642787609686539 0.766044443118978 1 | 0.246201938253052 | правоъгълен, "
                   "разностранен",
                   RouteKind::TwoAngles, Decision::Numeric},
        ClosedCase{"SideWithTwoAltitudes", "a=5 ha=3 hb=4",
                   "5 3.75 4.06970514902493 | 7.5 | остроъгълен, разностранен; 5 3.75 "
                   "7.84617741323761 | 7.5 | тъпоъгълен, разностранен",
                   RouteKind::SideAngleSide},
        ClosedCase{"TwoSidesAndArea", "a=5 b=7 S=10",
                   "5 7 4.06870661692628 | 10 | тъпоъгълен, разностранен; 5 7 11.464973897283 | 10 "
                   "| тъпоъгълен, разностранен",
                   RouteKind::SideAngleSide},
        ClosedCase{"TwoAltitudesAndAngle", "ha=3 hb=4 gamma=90",
                   "4 3 5 | 6 | правоъгълен, разностранен", RouteKind::SideAngleSide},
        // b = h_a/sin γ, sin α = h_c/b = sin γ: α = γ, the other branch is flat.
        ClosedCase{"EqualAltitudesAndAngleAtOne", "ha=3 hc=3 gamma=50",
                   "3.04627983565723 3.91622186799684 3.04627983565723 | 4.56941975348585 | "
                   "остроъгълен, равнобедрен",
                   RouteKind::TwoAngles, Decision::Numeric},
        ClosedCase{"SideAltitudeAngle", "a=2 ha=1 alpha=90",
                   "2 1.4142135623731 1.4142135623731 | 1 | правоъгълен, равнобедрен",
                   RouteKind::SideAltitudeAngle},
        ClosedCase{"SideAnglePerimeter", "a=6 alpha=60 P=15",
                   "6 6.79128784747792 2.20871215252208 | 6.49519052838329 | тъпоъгълен, "
                   "разностранен; 6 2.20871215252208 6.79128784747792 | 6.49519052838329 | "
                   "тъпоъгълен, разностранен",
                   RouteKind::SideAnglePerimeter},
        ClosedCase{"SideAnglePerimeterEquilateral", "a=5 alpha=60 P=15",
                   "5 5 5 | 10.8253175473055 | остроъгълен, равностранен",
                   RouteKind::SideAnglePerimeter},
        // S = r·p = 5 + √3
        ClosedCase{"SideAngleInradius", "a=5 alpha=60 r=1",
                   "5 5.76933694035349 2.69476467478426 | 6.73205080756888 | тъпоъгълен, "
                   "разностранен; 5 2.69476467478426 5.76933694035349 | 6.73205080756888 | "
                   "тъпоъгълен, разностранен",
                   RouteKind::SideAngleInradius},
        ClosedCase{"SideAngleMedian", "a=5 alpha=60 ma=4",
                   "5 5.74152066058012 3.39631278066841 | 8.44374768689828 | остроъгълен, "
                   "разностранен; 5 3.39631278066841 5.74152066058012 | 8.44374768689828 | "
                   "остроъгълен, разностранен",
                   RouteKind::SideAngleMedian},
        ClosedCase{"TwoSidesAndTheirMedian", "a=5 b=6 mc=4",
                   "5 6 7.61577310586391 | 14.9812382665786 | остроъгълен, разностранен",
                   RouteKind::TwoSidesMedian},
        ClosedCase{"TwoSidesAndTheMedianToOne", "a=6 b=5 ma=4",
                   "6 5 5 | 12 | остроъгълен, равнобедрен", RouteKind::SidesMedianToOne},
        ClosedCase{"AltitudeBisectorAngle", "alpha=60 ha=3 la=3.2",
                   "4.13110254724502 4.7028859343647 3.04293134171972 | 6.19665382086754 | "
                   "остроъгълен, разностранен; 4.13110254724502 3.04293134171972 4.7028859343647 | "
                   "6.19665382086754 | остроъгълен, разностранен",
                   RouteKind::AltitudeBisectorAngle},
        ClosedCase{"SideAltitudeMedian", "a=10 ha=4 ma=5",
                   "10 4.47213595499958 8.94427190999916 | 20 | правоъгълен, разностранен; 10 "
                   "8.94427190999916 4.47213595499958 | 20 | правоъгълен, разностранен",
                   RouteKind::SideAltitudeMedian},
        // sin α = 3/4 and sin β = 1/2, by a = 2R·sin α: α acute or obtuse, β = 30°.
        ClosedCase{"TwoSidesAndCircumradius", "a=3 b=2 R=2",
                   "3 2 3.92095186688561 | 2.94071390016421 | тъпоъгълен, разностранен; 3 2 "
                   "1.27520055582102 | 0.956400416865765 | тъпоъгълен, разностранен",
                   RouteKind::SideSideAngle},
        // Found by the search, flatter than its sides' balls are narrow: the angles those
        // leave unknown come from the sides' doubles.
        ClosedCase{"SearchedNeedles", "b=1 hb=0.00001 ma=1.0000000000125",
                   "1E-05 1 1.00000000005 | 5E-06 | правоъгълен, разностранен; 4.0000000000125 1 "
                   "3.00000000001667 | 4.27196295050608E-06 | тъпоъгълен, разностранен",
                   RouteKind::Search, Decision::Search}),
    RowName<ClosedCase>);

// Every reason there is no triangle, once, and every family of infinitely many.
struct ExplainedCase {
    const char *name;
    const char *line;
    const char *explanation;
};

std::ostream &operator<<(std::ostream &os, const ExplainedCase &c)
{
    return os << c.name;
}

class ExplanationTest : public testing::TestWithParam<ExplainedCase>
{
};

TEST_P(ExplanationTest, SaysWhy)
{
    const Solution solution = SolveLine(GetParam().line);
    EXPECT_TRUE(solution.triangles.empty());
    EXPECT_EQ(calc::chapter::Explanation(solution), GetParam().explanation);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, ExplanationTest,
    testing::Values(
        ExplainedCase{"NotPositive", "a=0 b=1 c=1", "Страната a трябва да е положително число."},
        ExplainedCase{"AngleRange", "alpha=180 b=1 c=1", "Ъгълът α трябва да е между 0° и 180°."},
        ExplainedCase{"AngleSum", "alpha=100 beta=80 c=1", "Сборът на ъглите α и β е поне 180°."},
        ExplainedCase{"SideTooLong", "a=0.1 b=0.2 c=0.3",
                      "Страната c е поне колкото другите две страни заедно."},
        ExplainedCase{
            "SineAboveOne", "a=0.9 b=2 alpha=30",
            "sin β би излязъл по-голям от 1 (от a и b), а синусът на ъгъл е най-много 1."},
        ExplainedCase{"EqualAltitudesObtuseAngle", "ha=3 hc=3 gamma=100",
                      "Сборът на ъглите α и γ е поне 180°."},
        ExplainedCase{"AltitudeTooLong", "a=1 ha=5 alpha=60",
                      "Височината h_a е по-дълга, отколкото позволяват a и α."},
        ExplainedCase{"AltitudeLongerThanMedian", "a=4 ha=3 ma=2",
                      "Височината h_a е по-дълга от медианата m_a."},
        ExplainedCase{"BisectorTooLong", "ha=3 la=5 alpha=100",
                      "Ъглополовящата l_a е по-дълга, отколкото позволяват h_a и α."},
        ExplainedCase{"MedianBound", "a=3 b=4 mc=4",
                      "Медианата m_c е твърде дълга или твърде къса за страните a и b."},
        ExplainedCase{"Bound", "a=5 alpha=60 P=10", "Периметърът P е извън възможното при a и α."},
        ExplainedCase{"ThalesContradiction", "a=5 alpha=90 ma=3",
                      "Даденото си противоречи: m_a = a/2 при α = 90° не е изпълнено."},
        ExplainedCase{"Thales", "a=5 alpha=90 ma=2.5",
                      "Върхът A може да е всяка точка от окръжността с диаметър BC."},
        ExplainedCase{"FeetOrder", "ha=2 la=3 ma=2.5",
                      "Ъглополовящата l_a трябва да е между височината h_a и медианата m_a."},
        ExplainedCase{"Reciprocals", "ha=1 hb=2 hc=3",
                      "Страните са обратно пропорционални на височините, а за реципрочните "
                      "стойности на височините неравенството на триъгълника не е изпълнено."},
        ExplainedCase{"Medians", "ma=1 mb=2 mc=4",
                      "Медианите на всеки триъгълник образуват триъгълник, а за тези медиани "
                      "неравенството на триъгълника не е изпълнено."},
        ExplainedCase{"Contradiction", "a=2 alpha=30 R=3",
                      "Даденото си противоречи: a = 2R·sin α не е изпълнено."},
        ExplainedCase{"ContradictionOfFeet", "ha=2 la=2 ma=3",
                      "Даденото си противоречи: h_a = l_a и l_a = m_a са верни само заедно, в "
                      "равнобедрен триъгълник."},
        ExplainedCase{"InradiusTooLong", "S=1 r=1 P=2",
                      "Радиусът r е по-голям от P/(6√3), най-големия при този периметър (на "
                      "равностранния триъгълник)."},
        ExplainedCase{"ThreeAngles", "alpha=60 beta=60 gamma=60",
                      "Ъглите определят формата, но не и размера: пасва всеки подобен триъгълник."},
        ExplainedCase{"SideAngleCircumradius", "b=1 beta=30 R=1",
                      "Върхът B може да е всяка точка от дъгата, от която AC се вижда под ъгъл β."},
        ExplainedCase{
            "SideAltitudeArea", "S=6 c=3 hc=4",
            "Върхът C може да е всяка точка от права, успоредна на AB на разстояние h_c."},
        ExplainedCase{"AltitudeSideAngle", "ha=3 b=6 gamma=30",
                      "Върхът B може да е всяка точка от лъча CB: страната a е свободна."},
        ExplainedCase{"AreaInradiusPerimeter", "S=6 r=1 P=12",
                      "При този периметър и този радиус r пасват триъгълници с различна форма."},
        ExplainedCase{"EqualFeet", "ha=2 la=2 ma=2",
                      "Пасва всеки равнобедрен триъгълник с върха A между равните страни и "
                      "височина h_a: страната a е свободна."}),
    RowName<ExplainedCase>);

// h_a, h_c, γ and their relabellings: sin α = (h_c/h_a)·sin γ, α's branches decided on h_c
// against h_a as typed (equal, one branch is α = 180° − γ exactly). Counts, and the apex.
struct AltitudesAngleCase {
    const char *name;
    const char *line;
    std::size_t count;
    int apex;
};

std::ostream &operator<<(std::ostream &os, const AltitudesAngleCase &c)
{
    return os << c.name;
}

class AltitudesAngleTest : public testing::TestWithParam<AltitudesAngleCase>
{
};

TEST_P(AltitudesAngleTest, BranchesGoOnTheAltitudes)
{
    const Solution solution = SolveLine(GetParam().line);
    ASSERT_EQ(solution.triangles.size(), GetParam().count) << calc::chapter::Explanation(solution);
    if (GetParam().count == 0)
        EXPECT_EQ(solution.refusal.reason, calc::chapter::Reason::AngleSum);
    else
        EXPECT_EQ(solution.triangles[0].apex, GetParam().apex);
}

INSTANTIATE_TEST_SUITE_P(
    Triples, AltitudesAngleTest,
    testing::Values(AltitudesAngleCase{"EqualAtB", "ha=3 hb=3 beta=50", 1, 2},
                    AltitudesAngleCase{"EqualAtCFromB", "hb=3 hc=3 gamma=50", 1, 0},
                    AltitudesAngleCase{"EqualAtAFromB", "hb=3 ha=3 alpha=50", 1, 2},
                    AltitudesAngleCase{"EqualAtAFromC", "hc=3 ha=3 alpha=50", 1, 1},
                    AltitudesAngleCase{"EqualAtBFromC", "hc=3 hb=3 beta=50", 1, 0},
                    // Equal as doubles, not as typed: one scalene triangle.
                    AltitudesAngleCase{"ShorterPastDoubles",
                                       "ha=3.000000000000000000001 hc=3 gamma=50", 1, -1},
                    AltitudesAngleCase{"LongerBothBranches", "ha=3 hc=3.5 gamma=50", 2, -1},
                    AltitudesAngleCase{"ShorterObtuse", "ha=4 hc=3 gamma=100", 1, -1},
                    AltitudesAngleCase{"LongerObtuse", "ha=3 hc=3.00001 gamma=100", 0, -1}),
    RowName<AltitudesAngleCase>);

TEST(Chapter, ExactValuesOfTheTextbooksExample)
{
    std::string report;
    calc::chapter::AppendReport(report, SolveLine("a=5 b=7 gamma=30", true), {.lineEnd = "\n"},
                                true);
    EXPECT_NE(report.find("c = √(74 − 35√3) ≈ 3.65762514961406\n"), std::string::npos) << report;
    EXPECT_NE(report.find("cos γ = √3/2 ≈ 0.866025403784439, γ = 30°\n"), std::string::npos);
    EXPECT_NE(report.find("S = 35/4 = 8.75\n"), std::string::npos);
    EXPECT_EQ(report.find("a = 5\nТочни"), std::string::npos) << "the givens have no line";
}

TEST(Chapter, IsoscelesIsOneTriangleWithItsApex)
{
    // (b − c)² = 0: the two mirror images are one triangle.
    const Solution solution = SolveLine("a=2 ha=1 alpha=90");
    ASSERT_EQ(solution.triangles.size(), 1U);
    EXPECT_EQ(solution.triangles[0].apex, 0);
}

TEST(Chapter, MirrorImagesAreNamed)
{
    const Solution solution = SolveLine("a=10 ha=4 ma=5");
    ASSERT_EQ(solution.triangles.size(), 2U);
    EXPECT_EQ(solution.triangles[1].mirrorOf, 0);
}

// The elements of a triangle of sides (x, y, 1) in double, for the Jacobian below.
std::array<double, calc::kElementCount> Elements(double a, double b, double c)
{
    const std::array<calc::Ball, calc::kElementCount> balls =
        calc::chapter::ElementBalls({calc::Ball(a), calc::Ball(b), calc::Ball(c)});
    std::array<double, calc::kElementCount> values{};
    for (std::size_t e = 0; e < calc::kElementCount; ++e)
        values[e] = balls[e].Value();
    return values;
}

// Three elements are bound by an identity exactly when their Jacobian by the sides is
// singular at every triangle: the table of identities holds every such triple and no other,
// so that none reaches the search.
TEST(ChapterPlan, IdentitiesAreTheSingularTriples)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> side(0.4, 1.6);
    std::vector<std::array<double, 3>> triangles;
    while (triangles.size() < 6) {
        const double a = side(random), b = side(random);
        if (a + b > 1.05 && a + 1 > b * 1.05 && b + 1 > a * 1.05)
            triangles.push_back({a, b, 1});
    }
    for (std::size_t x = 0; x < calc::kElementCount; ++x)
        for (std::size_t y = x + 1; y < calc::kElementCount; ++y)
            for (std::size_t z = y + 1; z < calc::kElementCount; ++z) {
                bool singular = true;
                for (const std::array<double, 3> &t : triangles) {
                    // ∂ log e / ∂ log side, by central differences.
                    double j[3][3];
                    for (std::size_t s = 0; s < 3; ++s) {
                        std::array<double, 3> up = t, down = t;
                        up[s] *= 1 + 1e-6;
                        down[s] *= 1 - 1e-6;
                        const auto high = Elements(up[0], up[1], up[2]);
                        const auto low = Elements(down[0], down[1], down[2]);
                        const std::size_t rows[] = {x, y, z};
                        for (std::size_t r = 0; r < 3; ++r)
                            j[r][s] = (std::log(high[rows[r]]) - std::log(low[rows[r]])) / 2e-6;
                    }
                    const double det = j[0][0] * (j[1][1] * j[2][2] - j[1][2] * j[2][1]) -
                                       j[0][1] * (j[1][0] * j[2][2] - j[1][2] * j[2][0]) +
                                       j[0][2] * (j[1][0] * j[2][1] - j[1][1] * j[2][0]);
                    singular = singular && std::fabs(det) < 1e-6;
                }
                const std::array<Element, 3> triple = {
                    static_cast<Element>(x), static_cast<Element>(y), static_cast<Element>(z)};
                EXPECT_EQ(singular,
                          calc::chapter::IdentityOf(triple) != calc::chapter::Identity::None)
                    << calc::Info(triple[0]).ascii << " " << calc::Info(triple[1]).ascii << " "
                    << calc::Info(triple[2]).ascii;
            }
}

} // namespace
