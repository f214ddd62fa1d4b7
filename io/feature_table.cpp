/*
 * Builds one annotation from a flat-file feature through calls made in a fixed order: the
 * constructor, then read_location, then apply for each qualifier, then finish. The constructor
 * appends an annotation to the list and keeps a pointer to it in target. read_location fills in
 * the range and may merge the new annotation into the gene annotation before it. In that case it
 * removes its own entry and points target at the gene. apply finds a qualifier's handler in RULES
 * by its name and the feature key's bit, and finish hands the gathered protein identifiers to
 * target.
 */
#include "feature_table.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "io/codon_exception_text.h"
#include "io/custom_color.h"
#include "io/feature_key.h"
#include "io/flat_lines.h"
#include "io/gene_and_product.h"
#include "model/ascii_text.h"
#include "model/location_text.h"
#include "model/translation.h"

namespace {

// Each key gets one bit, so a rule's set of keys is a mask; FEATURE_USER (7) gives 128.
unsigned bit(FeatureKey key)
{
    return 1u << key;
}

const unsigned NAMED = bit(FEATURE_GENE) | bit(FEATURE_CDS) | bit(FEATURE_RNA) | bit(FEATURE_TRNA) |
                       bit(FEATURE_USER);
const unsigned EVERY = NAMED | bit(FEATURE_MISC);
// On user and miscellaneous features, /db_xref and /standard_name stand in for the locus tag and
// the gene name.
const unsigned LOOSE = bit(FEATURE_USER) | bit(FEATURE_MISC);

void set_info(Feature& f, InfoSlot slot, const std::string& value)
{
    f.target->info[slot] = value;
}

// A coding region's genetic code, by its number in the toolkit's tables; a
// number they do not hold leaves the standard code.
void set_genetic_code(Feature& f, const std::string& value)
{
    const char* p = value.data();
    const char* end = p + value.size();
    // The number is taken only when reading it used up the whole value: "11" passes, while "11a"
    // stops before the 'a' and is refused, and an empty value is refused outright.
    const uint64_t number = read_number(p, end);
    if (!value.empty() && p == end && number < 1000 && known_genetic_code(int(number)))
        f.target->genetic_code = int32_t(number);
}

// The base a coding region's first codon starts at; any other value leaves
// the first.
void set_codon_start(Feature& f, const std::string& value)
{
    // Only these exact strings count, so " 2" or "02" leave the codon start as it was.
    if (value == "1" || value == "2" || value == "3")
        f.target->codon_start = value[0] - '0';
}

void add_codon_exception(Feature& f, const std::string& value)
{
    // A /transl_except whose text cannot be read is dropped; each one that can be read is
    // appended.
    if (const std::optional<CodonException> codon = read_codon_exception(value))
        f.target->codon_exceptions.push_back(*codon);
}

struct QualifierRule {
    std::string_view name;
    unsigned keys;   // the features that read it
    void (*apply)(Feature&, const std::string&);
};

// Keys are compared exactly; a key that a feature does not read is dropped,
// and a later value replaces an earlier one.
const QualifierRule RULES[] = {
    {"gene", NAMED, [](Feature& f, const std::string& v) { set_info(f, INFO_GENE, v); }},
    {"locus_tag", NAMED, [](Feature& f, const std::string& v) { set_info(f, INFO_LOCUS_TAG, v); }},
    {"note", EVERY, [](Feature& f, const std::string& v) { set_info(f, INFO_NOTE, v); }},
    {"product", EVERY,
     [](Feature& f, const std::string& v) {
         set_info(f, INFO_PRODUCT, v);
         // A CDS with a product and no gene feature before it stands for
         // its gene.
         if (f.key == FEATURE_CDS && !f.after_gene)
             f.target->type = GENE;
     }},
    {"EC_number", bit(FEATURE_CDS), [](Feature& f, const std::string& v) { set_info(f, INFO_EC_NUMBER, v); }},
    {"transl_table", bit(FEATURE_CDS), set_genetic_code},
    {"codon_start", bit(FEATURE_CDS), set_codon_start},
    {"transl_except", bit(FEATURE_CDS), add_codon_exception},
    {"protein_id", bit(FEATURE_CDS),
     [](Feature& f, const std::string& v) { f.ids = f.dialect.protein_id(std::move(f.ids), v); }},
    {"db_xref", bit(FEATURE_CDS),
     [](Feature& f, const std::string& v) { f.ids = f.dialect.db_xref(std::move(f.ids), v); }},
    {"db_xref", LOOSE, [](Feature& f, const std::string& v) { set_info(f, INFO_LOCUS_TAG, v); }},
    {"standard_name", LOOSE, [](Feature& f, const std::string& v) { set_info(f, INFO_GENE, v); }},
    {"pseudo", bit(FEATURE_GENE) | bit(FEATURE_CDS), [](Feature& f, const std::string&) { f.target->type = PSEUDO_GENE; }},
};

// Any key without its own annotation type, FEATURE_MISC among them, becomes MISC.
int annotation_type(FeatureKey key)
{
    switch (key) {
    case FEATURE_GENE: return GENE;
    case FEATURE_CDS: return CDS;
    case FEATURE_RNA: return RNA;
    case FEATURE_TRNA: return TRNA;
    case FEATURE_USER: return USER;
    default: return MISC;
    }
}

} // namespace

// The order of the tests matters. "TRNA" must be tested before the search for "RNA", or a tRNA
// would become FEATURE_RNA. The tests are prefix tests, so "GENEX" counts as a gene. Without
// user_key, "USER" ends up as FEATURE_MISC.
FeatureKey classify_feature_key(const std::string& field, bool user_key)
{
    if (begins_with(field, "CDS"))
        return FEATURE_CDS;
    if (begins_with(field, "SOURCE"))
        return FEATURE_SOURCE;
    if (begins_with(field, "GENE"))
        return FEATURE_GENE;
    if (begins_with(field, "TRNA"))
        return FEATURE_TRNA;
    if (field.find("RNA") != std::string::npos)
        return FEATURE_RNA;
    if (user_key && begins_with(field, "USER"))
        return FEATURE_USER;
    return FEATURE_MISC;
}

Feature::Feature(FeatureKey feature_key, const std::string& word, bool follows_gene, const QualifierDialect& format,
                 AnnotationList& list)
    : key(feature_key), after_gene(follows_gene), dialect(format), annotations(list)
{
    // Every later step writes through target, which points at the annotation just appended.
    annotations.emplace_back();
    target = &annotations.back();
    target->type = annotation_type(key);
    if (key == FEATURE_GENE)
        target->read_from = FROM_GENE_FEATURE;
    else if (key == FEATURE_CDS || key == FEATURE_RNA || key == FEATURE_TRNA)
        target->read_from = FROM_PRODUCT_FEATURE;
    // The type RNA covers many keys; the one read is written again, unless
    // it is damaged: then the type's own key stands in for it.
    if (key == FEATURE_RNA && well_formed_feature_key(word))
        target->rna_key = word;
}

void Feature::read_location(std::istream& in)
{
    std::pair<uint32_t, uint32_t> range;
    LocationDetail detail;
    // read_range gives the strand and appends any pieces to segments.
    target->strand = read_range(in, range, target->segments, detail);
    target->gene_start = range.first;
    target->gene_stop = range.second;
    target->partial_ends = detail.partial_ends;
    target->far_pieces = detail.far_pieces;
    target->take_walk(std::move(detail.walk));
    // A merge needs all of these: the feature comes straight after a gene feature, its key is CDS,
    // RNA or tRNA, and the list holds the gene's annotation. For example, gene 100..500 followed
    // by CDS 100..500 merges when gene_of_product agrees.
    const bool mergeable = key == FEATURE_CDS || key == FEATURE_RNA || key == FEATURE_TRNA;
    if (!after_gene || !mergeable || annotations.size() < 2)
        return;
    GeneAnnotation& gene = *std::prev(annotations.end(), 2);
    if (gene.gene_start != target->gene_start || gene.gene_stop != target->gene_stop ||
        !gene_of_product(gene, *target))
        return;
    // The type is saved before pop_back destroys the annotation that target points at.
    const int type = target->type;
    gene.rna_key = target->rna_key;
    // The annotation now stands for both features, which an export writes
    // again.
    gene.read_from = gene_and_product_source(gene.segments);
    // The product's pieces are taken while target still points at the product. After that, target
    // moves to the gene, so the remaining qualifiers fill the gene.
    take_product_pieces(gene, *target);
    annotations.pop_back();
    target = &gene;
    // A merged CDS leaves the gene's type as it was, while an RNA or tRNA gives the gene its own
    // type.
    if (key != FEATURE_CDS)
        gene.type = type;
}

void Feature::apply(const std::string& name, const std::string& value)
{
    // /custom_color is read before the table is searched, and only when the format's dialect
    // allows it; otherwise it is dropped.
    if (name == "custom_color") {
        if (dialect.custom_color)
            load_custom_color_gbk(*target, value);
        return;
    }
    // The first rule matching both the name and the key applies. The two /db_xref rows cover
    // different keys, so a CDS gets identifiers while user and miscellaneous features get a locus
    // tag. A qualifier with no matching rule is dropped.
    for (const QualifierRule& rule : RULES) {
        if ((rule.keys & bit(key)) && name == rule.name) {
            rule.apply(*this, value);
            return;
        }
    }
}

void Feature::finish()
{
    // target's ids are replaced only when a qualifier named some; after a merge, they go to the
    // gene.
    if (ids)
        target->ids = ids;
}
