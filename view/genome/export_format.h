#ifndef ORRELIN_VIEW_GENOME_EXPORT_FORMAT_H
#define ORRELIN_VIEW_GENOME_EXPORT_FORMAT_H

// The kinds of file the page's genomes can be exported to; EXPORT_NONE until
// the user chooses one.

enum ExportFormat {
    EXPORT_GENOME_FASTA = 0,
    EXPORT_ANNOTATION_FASTA = 1,
    EXPORT_PROTEIN_FASTA = 2,
    EXPORT_GENBANK = 3,
    EXPORT_PTT = 4,
    EXPORT_NONE = 5
};

#endif
