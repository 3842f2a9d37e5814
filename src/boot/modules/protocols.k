KELVO [
    Title: "KELVO Internet Protocols"
    Date: 10-Nov-2026
    Version: 1.71.0
    Name: protocols
    File: %protocols.k
]

; Network utilities and the protocol handler objects of the URL schemes.
