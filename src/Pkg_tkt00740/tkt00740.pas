{
  tkt00740: the comanda information module, as a Delphi or Free Pascal host calls it.

  The same calls as tkt00740.h, declared for Pascal. Load the host's shared services library and
  its common UI package first, then this module; call Initialize once, call the entry and the
  services from the host's user-interface thread (the one that called Initialize), and Finalize
  before the process ends. tkt00740.h tells what each call answers when it is misused.

  Every call is stdcall: on 32-bit Windows that is the module's convention and the DLL exports the
  plain names (CriaConfComanda, not _CriaConfComanda@36); on 64-bit targets there is only one
  convention and the word changes nothing. The unit refuses 32-bit targets other than Windows,
  where the module uses the C convention instead.

  Initialize and Finalize share their names with routines of the System unit. This unit's win over
  System's; calling them qualified, tkt00740.Initialize, also leaves no doubt beside other units.

  Free Pascal: the unit switches itself to Delphi mode.
}
unit tkt00740;

{$IFDEF FPC}
{$MODE DELPHI}
{$ENDIF}
{ The records below are laid out as a C compiler lays out the header's structs. }
{$ALIGN 8}

{$IF DEFINED(CPU386) AND NOT DEFINED(MSWINDOWS)}
{$MESSAGE FATAL 'tkt00740.pas: on 32-bit targets other than Windows the module uses the C convention, not stdcall'}
{$IFEND}

interface

const
{$IFDEF MSWINDOWS}
  TktLibrary = 'tkt00740.dll';
{$ELSE}
  TktLibrary = 'libtkt00740.so';
{$ENDIF}

{ Versions.

  tkt_Version answers the module's version, 'MAJOR.MINOR.PATCH' (static text; never free it).
  Within one major version the calls only grow. A call declared external must exist, or the host
  does not start: a host that needs a call added in a later minor version looks it up with
  GetProcAddress and copes with its absence, or checks tkt_Version first. }
function tkt_Version: PAnsiChar; stdcall; external TktLibrary name 'tkt_Version';

{ Load hooks. Initialize runs every unit's initialization in table order (creating the Qt
  application when the process has none); Finalize runs the finalizations in reverse order.
  Initialize while initialized, Finalize without Initialize or from another thread: nothing
  happens. Initialize after Finalize initializes again. }
procedure Initialize; stdcall; external TktLibrary name 'Initialize';
procedure Finalize; stdcall; external TktLibrary name 'Finalize';

type
  TTktUnitProc = procedure; stdcall;

  { The header's TktUnitEntry. Its routines are named initialization and finalization there,
    which are reserved words in Pascal. }
  PTktUnitEntry = ^TTktUnitEntry;
  TTktUnitEntry = record
    name: PAnsiChar;
    InitProc: TTktUnitProc;
    FinalProc: TTktUnitProc;
  end;

  { Indexed from 0 to unitCount - 1; nothing beyond unitCount is there. }
  TTktUnitEntries = array[0..MaxInt div SizeOf(TTktUnitEntry) - 1] of TTktUnitEntry;
  PTktUnitEntries = ^TTktUnitEntries;

  { The header's TktPackageInfoTable: runtime and library units first, then Srv_tkt00740, then
    Cli_tkt00740. The module owns it; read it, never free it. }
  PTktPackageInfoTable = ^TTktPackageInfoTable;
  TTktPackageInfoTable = record
    unitCount: Int32;
    units: PTktUnitEntries;
  end;

function GetPackageInfoTable: PTktPackageInfoTable; stdcall; external TktLibrary name 'GetPackageInfoTable';

{ The entry: shows the comanda dialog modally and hands the confirmed values back.

  Texts are Windows-1252 (AnsiString on a Windows-1252 system), NUL-terminated; nil is an empty
  text.
    comanda        comanda number, shown in the title line and checked against open comandas
    mode           'A' for an existing comanda, anything else for one being opened (title only)
    permiteCons    'S': the consumer can be entered and must be
    permiteMesa    'S': the table can be entered and must be
    permiteGarcom  'S': the waiter can be entered and must be
    consumidor, cliente, vendedor, mesa   in/out: consumer code, its client code, waiter code, table

  In/out texts: pass the address of your PAnsiChar (@Consumidor); nil means that text is neither
  given nor handed back. When the dialog closes, the module replaces each of the four pointers with
  a text it allocated (whatever its length: nothing is ever cut); free those with tkt_FreeText. A
  pointer the module did not replace (the call failed before the dialog closed) still holds your
  own text, so free exactly the pointers that changed. The module never keeps your texts: a
  PAnsiChar(AnsiString) is enough.
  Returns 1 when the operator confirmed, 0 when the operator left or the call failed. }
function CriaConfComanda(comanda, mode, permiteCons, permiteMesa, permiteGarcom: PAnsiChar;
  consumidor, cliente, vendedor, mesa: PPAnsiChar): Int32; stdcall;
  external TktLibrary name 'CriaConfComanda';

{ The same entry under its unit-qualified export name, Cli_tkt00740.CriaConfComanda. }
function Cli_tkt00740_CriaConfComanda(comanda, mode, permiteCons, permiteMesa, permiteGarcom: PAnsiChar;
  consumidor, cliente, vendedor, mesa: PPAnsiChar): Int32; stdcall;
  external TktLibrary name 'Cli_tkt00740.CriaConfComanda';

{ Frees a text the entry handed back; nil is ignored. Never free it with FreeMem or StrDispose:
  the module allocated it. }
procedure tkt_FreeText(text: PAnsiChar); stdcall; external TktLibrary name 'tkt_FreeText';

{ What a service answered. }
const
  TKT_RESULT_PACKET = 1; { a data packet (docs/data-packet.md), possibly without rows }
  TKT_RESULT_ERROR = 2;  { the failure's error text }

type
  { The header's TktResult. The module owns it and everything it points to until tkt_FreeResult. }
  PTktResult = ^TTktResult;
  TTktResult = record
    kind: Int32;            { TKT_RESULT_PACKET or TKT_RESULT_ERROR }
    packet: PByte;          { PACKET: the packet's bytes }
    packetSize: NativeUInt; { PACKET: how many bytes }
    errorText: PWideChar;   { ERROR: UTF-16, NUL-terminated; SetString(S, errorText, errorLength) }
    errorLength: NativeUInt; { ERROR: UTF-16 code units, without the NUL }
  end;

{ Frees a result of any service; nil is ignored. }
procedure tkt_FreeResult(answer: PTktResult); stdcall; external TktLibrary name 'tkt_FreeResult';

{ The five services. Texts are UTF-16 (PWideChar(UnicodeString) or PWideChar(WideString)),
  NUL-terminated; nil is an empty text. Each answers from the data module of the comanda dialog
  while one is open; called when none is, it connects a data module of its own for that one call.
  nil answered: the result itself could not be allocated. }
function getValidaGarcom(code, branch, till, mode: PWideChar): PTktResult; stdcall;
  external TktLibrary name 'getValidaGarcom';
function getValMesa(branch, store, table: PWideChar): PTktResult; stdcall;
  external TktLibrary name 'getValMesa';
function getValidaCons(consumer, client: PWideChar): PTktResult; stdcall;
  external TktLibrary name 'getValidaCons';
function getConsComan(branch: PWideChar): PTktResult; stdcall;
  external TktLibrary name 'getConsComan';
function getValComanda(branch, store, comanda, all, excludedState: PWideChar): PTktResult; stdcall;
  external TktLibrary name 'getValComanda';

implementation

end.
