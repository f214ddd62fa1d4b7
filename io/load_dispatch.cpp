/*
 * Routes a load to the reader of its file type and a download to the ASN.1 network reader;
 * FileLoad's end releases what the readers kept between calls.
 */
#include "io/load_dispatch.h"

#include "io/asn_reader.h"
#include "io/download.h"
#include "io/embl_reader.h"
#include "io/fasta_reader.h"
#include "io/genbank_reader.h"
#include "io/ptt_table.h"

int load_genome_file(GenomeRecord& record, const std::string& path, const int& type, FilePosition& position)
{
    switch (type) {
    case FILE_ASN1: return loadASN(record, path, position);
    // The FASTA and protein-table readers take the whole file, so 0 tells the caller that no
    // record follows.
    case FILE_FASTA: loadFASTA(record, path); return 0;
    case FILE_GENBANK: return loadGBK(record, path, position);
    case FILE_EMBL: return loadEMBL(record, path, position);
    case FILE_PTT: load_ptt(record, path); return 0;
    default: throw "Unknown file format!";
    }
}

FileLoad::~FileLoad()
{
    forget_parsed_file();
}

int download_record(GenomeRecord& record, const int& gi)
{
    return loadNetASN(record, gi);
}

int download_and_save_record(GenomeRecord& record, const int& gi, const std::string& path)
{
    return loadNetASN(record, gi, path);
}
