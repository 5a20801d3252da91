#ifndef SIGNALLING_BLOCK_IO_H
#define SIGNALLING_BLOCK_IO_H

#include <QByteArray>

class DATA_FILE_READ_WRITE;

// How the signalling pages move their blocks between the image and their codecs.

// The bytes of [address, address + length) as the image holds them, up to the first byte it
// lacks; a pair that is no hexadecimal number counts as 0x00. The result is shorter than
// length when the block is not held whole.
QByteArray Read_Signalling_Block(DATA_FILE_READ_WRITE *image, int address, int length);

// The bytes read, filled up to length with 0xFF: what a page that shows a block the image holds
// only in part encodes into, to see whether the user has changed anything on it.
QByteArray Padded_Signalling_Block(const QByteArray &read, int length);

// Writes the block back when it is whole and differs from what was read.
void Write_Signalling_Block(DATA_FILE_READ_WRITE *image, int address, int length, const QByteArray &read,
                            const QByteArray &block);

#endif
